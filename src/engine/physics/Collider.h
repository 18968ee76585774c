#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace tarvock {

struct ColliderChain;
class RigidBody;

/// The body of an object, for overlap queries and contacts. It follows the object's place, mirroring and rotation.
class Collider : public Component {
public:
    /// A trigger reports what enters it, and blocks no rigid body.
    bool isTrigger = false;

    static void Describe(Type<Collider>& type);

    /// The upright box round it, in the world; also while it is switched off.
    Rect Bounds() const { return WorldShape().bounds; }
    virtual bool Overlaps(const Shape& shape) const { return HasShape() && Overlap(WorldShape(), shape); }
    virtual bool Touches(const Collider& other, float margin = 0) const;

    /// The rigid body on its object or the nearest ancestor, as it was when this was switched on.
    RigidBody* Body() const { return body.Get(); }

protected:
    /// After the shape has changed: whatever it touches is entered afresh.
    void Reshape();
    void OnMoved() override;

    /// The shape at these points of the object.
    Shape PlacePolygon(std::span<const Vec2> localCorners) const;

private:
    friend class ColliderGrid;
    friend struct ColliderChain;
    friend class Contacts;
    friend class Physics;

    virtual Shape ComputeShape() const = 0;
    virtual bool HasShape() const { return true; }
    void OnEnable() override;
    void OnDisable() override;
    const Shape& WorldShape() const { return isShapeCurrent ? worldShape : RefreshShape(); }
    const Shape& RefreshShape() const;

    mutable Shape worldShape{};
    mutable std::vector<Vec2> worldCorners;
    mutable bool isShapeCurrent = false;
    Ref<RigidBody> body;

    /// Orders the results of queries, and tells one life of the collider from the next; 0 while it is off.
    std::uint64_t serial = 0;
    bool isWaitingForGrid = false;
    /// Where the grid has filed it, and under which layer.
    ColliderChain* bucket = nullptr;
    Collider* nextInBucket = nullptr;
    std::uint32_t layerBits = 0;
};

}  // namespace tarvock
