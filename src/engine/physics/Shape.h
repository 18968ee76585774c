#pragma once

#include <span>

#include "engine/base/Math.h"

namespace tarvock {

/// A piece of the world: an upright box, a circle or a polygon, with its inside and its edge.
struct Shape {
    enum class Kind { Box, Circle, Polygon };

    static Shape Box(Rect box) { return {Kind::Box, box}; }
    static Shape Circle(Vec2 centre, float radius) { return {Kind::Circle, Rect{centre, centre}.Grown(radius)}; }
    /// The shape only looks at the corners; they must outlive it.
    static Shape Polygon(std::span<const Vec2> corners);

    Kind kind;
    Rect bounds;
    std::span<const Vec2> corners;
};

/// Exact. Shapes that touch overlap; a polygon need not be convex.
bool Overlap(const Shape& a, const Shape& b);

}  // namespace tarvock
