#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/TileGrid.h"

namespace tarvock {

/// A box whose centre is `offset` from its object.
class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec2 Size() const { return size; }
    Vec2 Offset() const { return offset; }
    void SetSize(Vec2 newSize);
    void SetOffset(Vec2 newOffset);

private:
    Shape ComputeShape() const override;

    Vec2 size{16, 16};
    Vec2 offset;
};

/// A circle whose centre is `offset` from its object.
class CircleCollider final : public Collider {
public:
    static void Describe(Type<CircleCollider>& type);

private:
    Shape ComputeShape() const override;

    float radius = 8;
    Vec2 offset;
};

/// A polygon. With fewer than three points it touches nothing.
class PolygonCollider final : public Collider {
public:
    static void Describe(Type<PolygonCollider>& type);

    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(const std::vector<Vec2>& newPoints);

private:
    Shape ComputeShape() const override;
    bool HasShape() const override { return points.size() >= 3; }

    std::vector<Vec2> points;
};

/// All the tiles of the object's `TileGrid` as one collider, solid inside.
class TilemapCollider final : public Collider {
public:
    static void Describe(Type<TilemapCollider>& type);

    bool Overlaps(const Shape& shape) const override;
    bool Touches(const Collider& other, float margin) const override;

private:
    void OnCreate() override;
    Shape ComputeShape() const override;

    /// The part of each tile that counts, from the tile's bottom-left corner: a plank is only its top.
    Vec2 tileMin;
    Vec2 tileMax{TileGrid::kTileSize, TileGrid::kTileSize};
    Ref<TileGrid> grid;
};

}  // namespace tarvock
