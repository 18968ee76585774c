#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/Engine.h"

namespace tarvock {

/// The running components of one kind, oldest first. Each adds itself in `OnEnable` and leaves in `OnDisable`.
template <class T>
class Roster final : public Service {
public:
    static void Add(T& member) { Use<Roster>().members.push_back(&member); }
    static void Remove(T& member) { std::erase(Use<Roster>().members, &member); }
    static const std::vector<T*>& All() { return Use<Roster>().members; }

    /// Puts them in another order, and keeps it.
    static const std::vector<T*>& Sorted(const auto& isBefore) {
        std::vector<T*>& all = Use<Roster>().members;
        std::ranges::sort(all, [&](const T* a, const T* b) { return std::invoke(isBefore, *a, *b); });
        return all;
    }

private:
    std::vector<T*> members;
};

}  // namespace tarvock
