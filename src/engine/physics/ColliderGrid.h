#pragma once

#include <array>
#include <bit>

#include "engine/physics/Collider.h"

namespace tarvock {

/// Finds the colliders near a place without looking at the rest. A collider is chained into the bucket of the cell
/// that holds its bottom-left corner, in a grid of cells at least as large as it is; the largest share one chain.
/// Nothing here allocates.
class ColliderGrid {
public:
    /// Files the collider under where it is now.
    void Place(Collider& collider);
    static void Remove(Collider& collider);

    /// Visits, once each, all colliders whose bounds may overlap the area, and some others.
    template <class Visitor>
    void ForEachNear(const Rect& area, const Visitor& visit) const {
        for (Collider* collider = largest; collider; collider = collider->nextInBucket) visit(*collider);
        small.ForEachNear(area, visit);
        large.ForEachNear(area, visit);
    }

private:
    /// Buckets of square cells, which repeat over the world.
    template <int kCellSize, int kColumns, int kRows>
    struct Buckets {
        static_assert(std::has_single_bit(unsigned{kColumns}) && std::has_single_bit(unsigned{kRows}));
        static constexpr float kSize = kCellSize;

        std::array<Collider*, kColumns * kRows> chains{};

        static int CellOf(float coordinate) { return FloorToInt(coordinate / kCellSize); }

        Collider** ChainAt(Vec2 corner) {
            return &chains[(CellOf(corner.y) & (kRows - 1)) * kColumns + (CellOf(corner.x) & (kColumns - 1))];
        }

        template <class Visitor>
        void ForEachNear(const Rect& area, const Visitor& visit) const {
            // One cell further left and down, where a collider that reaches into the area may have its corner.
            const int left = CellOf(area.min.x) - 1;
            const int bottom = CellOf(area.min.y) - 1;
            const int right = std::min(CellOf(area.max.x), left + kColumns - 1);
            const int top = std::min(CellOf(area.max.y), bottom + kRows - 1);
            for (int y = bottom; y <= top; ++y) {
                for (int x = left; x <= right; ++x) {
                    Collider* collider = chains[(y & (kRows - 1)) * kColumns + (x & (kColumns - 1))];
                    for (; collider; collider = collider->nextInBucket) visit(*collider);
                }
            }
        }
    };

    using SmallBuckets = Buckets<64, 1024, 32>;
    using LargeBuckets = Buckets<1024, 64, 8>;

    SmallBuckets small;
    LargeBuckets large;
    Collider* largest = nullptr;
};

}  // namespace tarvock
