#pragma once

#include <string>
#include <vector>

#include "engine/data/Resources.h"

namespace tarvock {

template <class T>
class Type;

/// The achievements and leaderboards that the game has, as a store's console would list them.
struct ServiceRegistry final : DataAsset {
    static constexpr const char* kPath = "Settings/ServiceRegistry";

    struct Entry {
        std::string name;
        std::string platformId;
        std::string title;
        std::string description;

        static void Describe(Type<Entry>& type);
    };

    std::vector<Entry> achievements;
    std::vector<Entry> leaderboards;

    static void Describe(Type<ServiceRegistry>& type);
};

}  // namespace tarvock
