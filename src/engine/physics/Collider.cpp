/*
 * Caches the collider's shape in the world. A move or a change of shape only marks the cache
 * stale, and the next WorldShape computes it again; Physics is told only while the serial is not
 * 0.
 */
#include "engine/physics/Collider.h"

#include "engine/data/Type.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace tarvock {

void Collider::Describe(Type<Collider>& type) {
    type.Field("isTrigger", &Collider::isTrigger);
}

bool Collider::Touches(const Collider& other, float margin) const {
    Shape shape = WorldShape();
    shape.bounds = shape.bounds.Grown(margin);
    return HasShape() && other.Overlaps(shape);
}

void Collider::Reshape() {
    isShapeCurrent = false;
    if (serial == 0) return;
    // Adding it again gives it a new serial, so contacts remembered under the old one no longer
    // match.
    Use<Physics>().Remove(*this);
    Use<Physics>().Add(*this);
}

void Collider::OnMoved() {
    isShapeCurrent = false;
    if (serial != 0) Use<Physics>().NoteMoved(*this);
}

Shape Collider::PlacePolygon(std::span<const Vec2> localCorners) const {
    worldCorners.clear();
    for (Vec2 corner : localCorners) worldCorners.push_back(Owner().World().Apply(corner));
    return Shape::Polygon(worldCorners);
}

void Collider::OnEnable() {
    // This comes first because Physics::Add asks for the body.
    body = GetComponentInParent<RigidBody>();
    Use<Physics>().Add(*this);
}

void Collider::OnDisable() {
    Use<Physics>().Remove(*this);
}

const Shape& Collider::RefreshShape() const {
    worldShape = ComputeShape();
    isShapeCurrent = true;
    return worldShape;
}

}  // namespace tarvock
