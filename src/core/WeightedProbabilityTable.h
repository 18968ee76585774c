#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/Random.h"

namespace tarvock {

/// Chooses among items, each with the chance of its weight divided by the total.
template <class T>
class WeightedProbabilityTable {
public:
    void AddElement(float probability, T item) { listItems.push_back({probability, 0, std::move(item)}); }

    /// Call it after the last `AddElement`.
    void InitializeTable() {
        std::ranges::stable_sort(listItems, {}, &WeightedItem::Probability);
        maxWeight = 0;
        for (WeightedItem& entry : listItems) entry.MaxWeight = maxWeight += entry.Probability;
    }

    /// Nothing when no item has any weight.
    std::optional<T> GetRandomItem() const { return ItemAt(Random::Range(0.0f, maxWeight)); }

    /// The item that a draw from 0 to the total weight, both included, stands for.
    std::optional<T> ItemAt(float draw) const {
        if (maxWeight <= 0) return std::nullopt;
        const auto found = std::ranges::upper_bound(listItems, draw, {}, &WeightedItem::MaxWeight);
        return found == listItems.end() ? listItems.back().Item : found->Item;
    }

private:
    struct WeightedItem {
        float Probability;
        /// The total of the weights up to and including this one.
        float MaxWeight;
        T Item;
    };

    std::vector<WeightedItem> listItems;
    float maxWeight = 0;
};

}  // namespace tarvock
