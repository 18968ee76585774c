#pragma once

#include "engine/physics/ColliderGrid.h"
#include "engine/physics/Contacts.h"

namespace tarvock {

/// Answers overlap queries, and finds contacts in every fixed step.
///
/// Queries are exact, see a move made a moment ago, include triggers and allocate nothing. They fill `results` in the
/// order the colliders were switched on, and return the part they filled.
///
/// Two colliders make contact when one of them has a rigid body that is not static, and either one is a trigger
/// (`OnTriggerEnter`, `Stay`, `Exit`) or that body is dynamic (`OnCollisionEnter`).
class Physics final : public Service {
public:
    using Found = std::span<Collider*>;

    static constexpr Vec2 kGravity{0, -700};

    Found Overlap(const Shape& shape, LayerMask layers, Found results);
    Found OverlapBox(Rect box, LayerMask layers, Found results) { return Overlap(Shape::Box(box), layers, results); }
    Found OverlapPoint(Vec2 point, LayerMask layers, Found results) {
        return OverlapBox({point, point}, layers, results);
    }
    Found OverlapCircle(Vec2 centre, float radius, LayerMask layers, Found results) {
        return Overlap(Shape::Circle(centre, radius), layers, results);
    }
    /// Leaves out the collider itself.
    Found OverlapCollider(const Collider& collider, LayerMask layers, Found results);
    bool AnyOverlap(const Shape& shape, LayerMask layers);

    /// The moment of the latest change to any collider, to be handed to `HasChangedSince` later.
    std::uint64_t LastChange();
    /// Whether a collider that may touch the area has come, left, moved or changed its shape since that moment.
    bool HasChangedSince(const Rect& area, std::uint64_t moment);

private:
    friend class Collider;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteMoved(Collider& collider);
    void CatchUp();
    void OnFixedStep() override;
    void FindContactsOf(Collider& collider);

    template <class Test>
    Found Collect(const Rect& area, LayerMask layers, Found results, const Test& test);

    ColliderGrid grid;
    Contacts contacts;
    std::vector<Collider*> moved;
    std::vector<Collider*> withBodies;
    std::uint64_t lastSerial = 0;
};

}  // namespace tarvock
