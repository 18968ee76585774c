/*
 * Keeps the grid up to date lazily: a collider that is added or moved is only listed, and CatchUp
 * files it before the grid is next used. Queries go from rough to exact, from nearby chains
 * through layers and bounds to the shape test. A fixed step gathers all contacts first and reports
 * them afterwards.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/RigidBody.h"

namespace tarvock {

template <class Test>
Physics::Found Physics::Collect(const Rect& area, LayerMask layers, Found results, const Test& test) {
    CatchUp();
    std::size_t count = 0;
    grid.ForEachNear(area, layers, [&](Collider& collider) {
        // The grid answers by whole chains, so colliders of other layers and places turn up here
        // as well.
        if ((collider.layerBits & layers.bits) == 0 || !collider.Bounds().Overlaps(area) || !test(collider)) return;
        // Sorted as they come; when the buffer is full the newest collider drops out.
        Collider* carried = &collider;
        // With serials 2 and 9 in place, a newcomer 5 takes the slot of 9, and 9 moves on to the
        // end, or drops out if there are only two slots.
        for (Collider*& slot : results.first(count)) {
            if (carried->serial < slot->serial) std::swap(carried, slot);
        }
        if (count < results.size()) results[count++] = carried;
    });
    return results.first(count);
}

Physics::Found Physics::Overlap(const Shape& shape, LayerMask layers, Found results) {
    return Collect(shape.bounds, layers, results, [&](const Collider& other) { return other.Overlaps(shape); });
}

Physics::Found Physics::OverlapCollider(const Collider& collider, LayerMask layers, Found results) {
    return Collect(collider.Bounds(), layers, results,
                   [&](const Collider& other) { return &other != &collider && collider.Touches(other); });
}

bool Physics::AnyOverlap(const Shape& shape, LayerMask layers) {
    std::array<Collider*, 1> first{};
    return !Overlap(shape, layers, first).empty();
}

std::uint64_t Physics::LastChange() {
    // Waiting moves are stamped first; otherwise they would later pass for changes made after this
    // moment.
    CatchUp();
    return grid.Clock();
}

bool Physics::HasChangedSince(const Rect& area, std::uint64_t moment) {
    CatchUp();
    return grid.HasChangedSince(area, moment);
}

void Physics::Add(Collider& collider) {
    collider.serial = ++lastSerial;
    if (collider.Body()) withBodies.push_back(&collider);
    NoteMoved(collider);
}

void Physics::Remove(Collider& collider) {
    collider.serial = 0;
    // The lists and the grid hold plain pointers, so each must let go of the collider here.
    std::erase(withBodies, &collider);
    if (std::exchange(collider.isWaitingForGrid, false)) std::erase(moved, &collider);
    grid.Remove(collider);
}

void Physics::NoteMoved(Collider& collider) {
    // The flag keeps a collider from being listed twice, so ten moves before a query cost one
    // filing.
    if (!std::exchange(collider.isWaitingForGrid, true)) moved.push_back(&collider);
}

void Physics::CatchUp() {
    for (Collider* collider : moved) {
        collider->isWaitingForGrid = false;
        grid.Place(*collider);
    }
    moved.clear();
}

void Physics::OnFixedStep() {
    CatchUp();
    for (Collider* collider : withBodies) {
        const RigidBody* body = collider->Body();
        if (body && body->bodyType != RigidBody::BodyType::Static) FindContactsOf(*collider);
    }
    // Callbacks wait until the loop is over, because switching a collider on or off can change the
    // list it walks.
    contacts.Report();
}

void Physics::FindContactsOf(Collider& collider) {
    // A dynamic body comes to rest a hair away from what it lands on.
    constexpr float kReach = 2 * RigidBody::kGap;
    const bool isDynamic = collider.Body()->bodyType == RigidBody::BodyType::Dynamic;
    const Rect area = collider.Bounds().Grown(kReach);
    grid.ForEachNear(area, LayerMask::All(), [&](Collider& other) {
        // Comparing bodies also leaves out the collider itself.
        if (!other.Bounds().Overlaps(area) || other.Body() == collider.Body()) return;
        const bool isTrigger = collider.isTrigger || other.isTrigger;
        // Triggers need a true overlap, while solid contacts may be kReach apart.
        if ((isTrigger || isDynamic) && collider.Touches(other, isTrigger ? 0 : kReach)) contacts.Add(collider, other);
    });
}

}  // namespace tarvock
