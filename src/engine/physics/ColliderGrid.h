#pragma once

#include <array>

#include "engine/physics/Collider.h"

namespace tarvock {

/// Finds the colliders near a place without looking at the rest. A small collider is chained into the bucket of the
/// cell that holds its bottom-left corner; large ones share one chain. Nothing here allocates.
class ColliderGrid {
public:
    /// Files the collider under where it is now.
    void Place(Collider& collider);
    static void Remove(Collider& collider);

    /// Visits, once each, all colliders whose bounds may overlap the area, and some others.
    template <class Visitor>
    void ForEachNear(const Rect& area, const Visitor& visit) const {
        const auto visitChain = [&](Collider* collider) {
            for (; collider; collider = collider->nextInBucket) visit(*collider);
        };
        visitChain(large);
        const int left = CellOf(area.min.x) - 1;
        const int bottom = CellOf(area.min.y) - 1;
        const int right = std::min(CellOf(area.max.x), left + kColumns - 1);
        const int top = std::min(CellOf(area.max.y), bottom + kRows - 1);
        for (int y = bottom; y <= top; ++y) {
            for (int x = left; x <= right; ++x) visitChain(buckets[BucketOf(x, y)]);
        }
    }

private:
    static constexpr float kCellSize = 64;
    /// The buckets repeat over the world; both are powers of two.
    static constexpr int kColumns = 256;
    static constexpr int kRows = 32;

    static int CellOf(float coordinate) { return FloorToInt(coordinate / kCellSize); }
    static int BucketOf(int x, int y) { return (y & (kRows - 1)) * kColumns + (x & (kColumns - 1)); }

    std::array<Collider*, kColumns * kRows> buckets{};
    Collider* large = nullptr;
};

}  // namespace tarvock
