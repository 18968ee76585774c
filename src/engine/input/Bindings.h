#pragma once

#include "engine/data/Resources.h"
#include "engine/input/Key.h"

namespace tarvock {

/// The keys that move one action while its category is selected.
struct Binding {
    std::string action;
    int category = 0;
    std::vector<Key> positive;
    std::vector<Key> negative;
};

/// A list of categories, each of which gives actions their keys.
struct Bindings {
    std::vector<Binding> all;

    static Asset<Bindings> Load(const std::string& path);
};

}  // namespace tarvock
