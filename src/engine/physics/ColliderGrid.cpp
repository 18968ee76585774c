#include "engine/physics/ColliderGrid.h"

namespace tarvock {

void ColliderGrid::Place(Collider& collider) {
    const Rect bounds = collider.Bounds();
    const bool isLarge = std::max(bounds.Size().x, bounds.Size().y) > kCellSize;
    Collider** bucket = isLarge ? &large : &buckets[BucketOf(CellOf(bounds.min.x), CellOf(bounds.min.y))];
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
