/*
 * Turns each collider's settings and its object's transform into a shape in the world. The setters
 * here end in Reshape, so that Physics files the collider afresh. A tilemap's own shape is just
 * the bounds of its grid, so it answers Overlaps tile by tile instead.
 */
#include "engine/physics/Colliders.h"

#include "engine/data/Type.h"

namespace tarvock {

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>();
    type.Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
    type.Property("offset", &BoxCollider::Offset, &BoxCollider::SetOffset);
}

void BoxCollider::SetSize(Vec2 newSize) {
    size = newSize;
    Reshape();
}

void BoxCollider::SetOffset(Vec2 newOffset) {
    offset = newOffset;
    Reshape();
}

Shape BoxCollider::ComputeShape() const {
    const Transform& world = Owner().World();
    const auto [min, max] = Rect::Around(offset, size);
    // Without rotation two opposite corners are enough, and the result stays a box, which is
    // cheaper to test against tiles.
    if (world.rotation == 0) return Shape::Box(Rect::Between(world.Apply(min), world.Apply(max)));
    return PlacePolygon(std::array<Vec2, 4>{min, {max.x, min.y}, max, {min.x, max.y}});
}

void CircleCollider::Describe(Type<CircleCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &CircleCollider::radius);
    type.Field("offset", &CircleCollider::offset);
}

Shape CircleCollider::ComputeShape() const {
    const Transform& world = Owner().World();
    // A circle stays a circle under uneven scale, by taking the larger factor without its sign:
    // radius 8 at scale (-2, 1) becomes 16.
    return Shape::Circle(world.Apply(offset), radius * std::max(std::abs(world.scale.x), std::abs(world.scale.y)));
}

void PolygonCollider::Describe(Type<PolygonCollider>& type) {
    type.Base<Collider>();
    type.Setter("points", &PolygonCollider::SetPoints);
}

void PolygonCollider::SetPoints(const std::vector<Vec2>& newPoints) {
    points = newPoints;
    Reshape();
}

Shape PolygonCollider::ComputeShape() const {
    // Too few points still give a box of no size at the object, so that Bounds and the grid have a
    // place to use.
    return HasShape() ? PlacePolygon(points) : Shape::Box({Owner().Position(), Owner().Position()});
}

void TilemapCollider::Describe(Type<TilemapCollider>& type) {
    type.Base<Collider>();
    type.Field("tileMin", &TilemapCollider::tileMin);
    type.Field("tileMax", &TilemapCollider::tileMax);
}

void TilemapCollider::OnCreate() {
    grid = Owner().GetOrAddComponent<TileGrid>();
    // New tiles count as a move, not as a reshape: the serial stays, so contacts that still hold
    // go on without a new entry.
    grid->onChanged = [self = Ref(this)] { self->OnMoved(); };
}

Shape TilemapCollider::ComputeShape() const {
    return Shape::Box(GetComponent<TileGrid>()->Bounds());
}

bool TilemapCollider::Overlaps(const Shape& shape) const {
    if (!grid) return false;
    // One cell further down and left, for a shape that only touches a tile there.
    const Cell first = grid->CellAt(shape.bounds.min - Vec2{1, 1});
    const Cell last = grid->CellAt(shape.bounds.max);
    return grid->AnyTile(first, last, [&](Cell cell) {
        const Vec2 corner = grid->CellBounds(cell).min;
        // With its corner at (32, 16) and a tileMin of (0, 12), a tile counts only from (32, 28)
        // upwards.
        const Shape tile = Shape::Box({corner + tileMin, corner + tileMax});
        // Two boxes overlap where their bounds do.
        return shape.kind == Shape::Kind::Box ? tile.bounds.Overlaps(shape.bounds) : Overlap(tile, shape);
    });
}

bool TilemapCollider::Touches(const Collider& other, float margin) const {
    // The other collider tests its own shape against these tiles through Overlaps. Two tilemaps
    // would pass the question back and forth without end, so they never touch.
    return !dynamic_cast<const TilemapCollider*>(&other) && other.Touches(*this, margin);
}

}  // namespace tarvock
