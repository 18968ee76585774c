#pragma once

#include <array>
#include <bit>

#include "engine/physics/Collider.h"
#include "engine/scene/Layer.h"

namespace tarvock {

/// A bucket's colliders, and the layers of the objects they are on; an object's layer is set before its colliders
/// are switched on, and stays.
struct ColliderChain {
    Collider* first = nullptr;
    std::uint32_t layers = 0;
    /// When a collider last came, left, or moved in it.
    std::uint64_t changedAt = 0;

    template <class Visitor>
    void ForEach(LayerMask wanted, const Visitor& visit) const {
        if ((layers & wanted.bits) == 0) return;
        for (Collider* collider = first; collider; collider = collider->nextInBucket) visit(*collider);
    }
};

/// Finds the colliders near a place without looking at the rest. A collider is chained into the bucket of the cell
/// that holds its bottom-left corner, in a grid of cells at least as large as it is; the largest share one chain.
/// Each chain knows the layers of its colliders, so that a query skips the chains that hold none it asks for.
/// Nothing here allocates.
class ColliderGrid {
public:
    /// Files the collider under where it is now.
    void Place(Collider& collider);
    void Remove(Collider& collider);

    /// Visits, once each, all colliders of those layers whose bounds may overlap the area, and some others.
    template <class Visitor>
    void ForEachNear(const Rect& area, LayerMask layers, const Visitor& visit) const {
        largest.ForEach(layers, visit);
        if (small.present & layers.bits)
            small.ForEachChainNear(area, [&](const ColliderChain& chain) { chain.ForEach(layers, visit); });
        if (large.present & layers.bits)
            large.ForEachChainNear(area, [&](const ColliderChain& chain) { chain.ForEach(layers, visit); });
    }

    /// Counts every change to the colliders filed here.
    std::uint64_t Clock() const { return clock; }
    /// Whether a collider that may overlap the area, of any layer, has come, left or moved since that moment.
    bool HasChangedSince(const Rect& area, std::uint64_t moment) const {
        bool changed = largest.changedAt > moment;
        const auto note = [&](const ColliderChain& chain) { changed = changed || chain.changedAt > moment; };
        small.ForEachChainNear(area, note);
        large.ForEachChainNear(area, note);
        return changed;
    }

private:
    /// Buckets of square cells, which repeat over the world.
    template <int kCellSize, int kColumns, int kRows>
    struct Buckets {
        static_assert(std::has_single_bit(unsigned{kColumns}) && std::has_single_bit(unsigned{kRows}));
        static constexpr float kSize = kCellSize;

        std::array<ColliderChain, kColumns * kRows> chains{};
        /// How many colliders of each layer are filed here.
        std::array<int, 32> filed{};
        std::uint32_t present = 0;

        bool Holds(const ColliderChain* chain) const {
            return !std::less<>()(chain, chains.data()) && std::less<>()(chain, chains.data() + chains.size());
        }

        void Count(std::uint32_t layerBits, int change) {
            const int layer = std::countr_zero(layerBits);
            filed[layer] += change;
            present = filed[layer] > 0 ? present | layerBits : present & ~layerBits;
        }

        static int CellOf(float coordinate) { return FloorToInt(coordinate / kCellSize); }

        ColliderChain* ChainAt(Vec2 corner) {
            return &chains[(CellOf(corner.y) & (kRows - 1)) * kColumns + (CellOf(corner.x) & (kColumns - 1))];
        }

        template <class Visitor>
        void ForEachChainNear(const Rect& area, const Visitor& visit) const {
            // One cell further left and down, where a collider that reaches into the area may have its corner.
            const int left = CellOf(area.min.x) - 1;
            const int bottom = CellOf(area.min.y) - 1;
            const int right = std::min(CellOf(area.max.x), left + kColumns - 1);
            const int top = std::min(CellOf(area.max.y), bottom + kRows - 1);
            for (int y = bottom; y <= top; ++y) {
                for (int x = left; x <= right; ++x) {
                    visit(chains[(y & (kRows - 1)) * kColumns + (x & (kColumns - 1))]);
                }
            }
        }
    };

    using SmallBuckets = Buckets<64, 1024, 32>;
    using LargeBuckets = Buckets<1024, 64, 8>;

    /// Notes that a collider comes to or leaves this chain.
    void Count(const ColliderChain* chain, std::uint32_t layerBits, int change);

    SmallBuckets small;
    LargeBuckets large;
    ColliderChain largest;
    std::uint64_t clock = 0;
};

}  // namespace tarvock
