#include "engine/physics/ColliderGrid.h"

namespace tarvock {

void ColliderGrid::Place(Collider& collider) {
    const Rect bounds = collider.Bounds();
    const float size = std::max(bounds.Size().x, bounds.Size().y);
    Collider** bucket = size <= SmallBuckets::kSize   ? small.ChainAt(bounds.min)
                        : size <= LargeBuckets::kSize ? large.ChainAt(bounds.min)
                                                      : &largest;
    if (collider.bucket == bucket) return;
    Remove(collider);
    collider.bucket = bucket;
    collider.nextInBucket = std::exchange(*bucket, &collider);
}

void ColliderGrid::Remove(Collider& collider) {
    Collider** link = std::exchange(collider.bucket, nullptr);
    if (!link) return;
    while (*link != &collider) link = &(*link)->nextInBucket;
    *link = collider.nextInBucket;
}

}  // namespace tarvock
