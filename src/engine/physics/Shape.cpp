/*
 * Tells whether two shapes overlap. Their bounds are compared first, which settles most of the
 * cost for shapes far apart; then circles are measured by distance, and polygons by crossing edges
 * or by one lying inside the other. A box that meets a polygon is turned into a polygon of four
 * corners.
 */
#include "engine/physics/Shape.h"

#include <array>

namespace tarvock {
namespace {

using Corners = std::span<const Vec2>;

// Positive when `b` points anticlockwise from `a`, zero when they are parallel.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

template <class Test>
bool AnyEdge(Corners corners, const Test& test) {
    for (std::size_t index = 0; index < corners.size(); ++index) {
        // The remainder joins the last corner to the first: of four, corner 3 pairs with corner 0.
        if (test(corners[index], corners[(index + 1) % corners.size()])) return true;
    }
    return false;
}

bool SegmentsMeet(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // A product of zero or less means that the ends lie on either side of the line, or on it. The
    // rectangles rule out segments apart on one line, such as x 0 to 1 and x 2 to 3, whose
    // products are all zero.
    return Rect::Between(a, b).Overlaps(Rect::Between(c, d)) && Cross(b - a, c - a) * Cross(b - a, d - a) <= 0 &&
           Cross(d - c, a - c) * Cross(d - c, b - c) <= 0;
}

/// A ray from a point inside crosses the edge an odd number of times.
bool Encloses(Corners corners, Vec2 point) {
    bool isInside = false;
    AnyEdge(corners, [&](Vec2 a, Vec2 b) {
        // A level edge fails the first test, so the division never meets a zero height.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) {
            isInside = !isInside;
        }
        // Never stops early, since every crossing must be counted.
        return false;
    });
    return isInside;
}

bool PolygonsOverlap(Corners first, Corners second) {
    const auto meetsSecond = [&](Vec2 a, Vec2 b) {
        return AnyEdge(second, [&](Vec2 c, Vec2 d) { return SegmentsMeet(a, b, c, d); });
    };
    // When no edges meet, a polygon lies wholly inside the other or wholly outside, so one corner
    // tells. Both need at least one corner.
    return AnyEdge(first, meetsSecond) || Encloses(first, second.front()) || Encloses(second, first.front());
}

bool CircleOverlaps(const Shape& circle, const Shape& other) {
    const Vec2 centre = circle.bounds.Centre();
    const float radius = circle.bounds.HalfSize().x;
    const auto reaches = [&](Vec2 point) { return (point - centre).SquaredLength() <= radius * radius; };
    const Rect& box = other.bounds;
    if (other.kind == Shape::Kind::Circle) return Distance(centre, box.Centre()) <= radius + box.HalfSize().x;
    if (other.kind == Shape::Kind::Box) {
        // The point of the box nearest the centre: for x from 0 to 10, a centre at 13 gives 10.
        return reaches({std::clamp(centre.x, box.min.x, box.max.x), std::clamp(centre.y, box.min.y, box.max.y)});
    }
    return Encloses(other.corners, centre) || AnyEdge(other.corners, [&](Vec2 a, Vec2 b) {
               // A corner given twice makes an edge without length, which would divide by zero.
               return reaches(a == b ? a : Lerp(a, b, Dot(centre - a, b - a) / (b - a).SquaredLength()));
           });
}

}  // namespace

Shape Shape::Polygon(Corners corners) {
    // Starting from the first corner keeps the origin out of the bounds; an empty list is not
    // allowed.
    Rect bounds{corners.front(), corners.front()};
    for (Vec2 corner : corners) bounds = bounds.Including(corner);
    return {Kind::Polygon, bounds, corners};
}

bool Overlap(const Shape& a, const Shape& b) {
    if (!a.bounds.Overlaps(b.bounds)) return false;
    if (a.kind == Shape::Kind::Circle) return CircleOverlaps(a, b);
    if (b.kind == Shape::Kind::Circle) return CircleOverlaps(b, a);
    // For two boxes the bounds are the shapes, and these have already been found to overlap.
    if (a.kind == b.kind) return a.kind == Shape::Kind::Box || PolygonsOverlap(a.corners, b.corners);

    const auto [min, max] = (a.kind == Shape::Kind::Box ? a : b).bounds;
    const std::array<Vec2, 4> boxCorners{min, {max.x, min.y}, max, {min.x, max.y}};
    return PolygonsOverlap(boxCorners, (a.kind == Shape::Kind::Box ? b : a).corners);
}

}  // namespace tarvock
