/*
 * Files each collider in one chain, chosen by the longer side of its bounds, and stamps changed
 * chains with a rising clock. Links, layer masks and layer counts change together, because queries
 * skip chains by them.
 */
#include "engine/physics/ColliderGrid.h"

namespace tarvock {

void ColliderGrid::Place(Collider& collider) {
    const Rect bounds = collider.Bounds();
    const float size = std::max(bounds.Size().x, bounds.Size().y);
    // Bounds of 40 by 100 are too long for the small cells of 64, and go to the large ones of
    // 1024.
    ColliderChain* chain = size <= SmallBuckets::kSize   ? small.ChainAt(bounds.min)
                           : size <= LargeBuckets::kSize ? large.ChainAt(bounds.min)
                                                         : &largest;
    // Stamped even if the chain stays the same, since the collider may have moved within it.
    chain->changedAt = ++clock;
    if (collider.bucket == chain) return;
    Remove(collider);
    collider.bucket = chain;
    collider.layerBits = LayerMask::Of(collider.Owner().layer).bits;
    collider.nextInBucket = std::exchange(chain->first, &collider);
    chain->layers |= collider.layerBits;
    Count(chain, collider.layerBits, 1);
}

void ColliderGrid::Remove(Collider& collider) {
    ColliderChain* chain = std::exchange(collider.bucket, nullptr);
    if (!chain) return;
    chain->changedAt = ++clock;
    Collider** link = &chain->first;
    while (*link != &collider) link = &(*link)->nextInBucket;
    *link = collider.nextInBucket;
    // Others in the chain may share the layer, so the mask is rebuilt.
    chain->layers = 0;
    for (const Collider* other = chain->first; other; other = other->nextInBucket) chain->layers |= other->layerBits;
    Count(chain, collider.layerBits, -1);
}

void ColliderGrid::Count(const ColliderChain* chain, std::uint32_t layerBits, int change) {
    if (small.Holds(chain)) {
        small.Count(layerBits, change);
    } else if (large.Holds(chain)) {
        large.Count(layerBits, change);
    }
}

}  // namespace tarvock
