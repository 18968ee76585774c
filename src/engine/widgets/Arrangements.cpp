/*
 * Computes cells for an object's active children, either in a line or in a grid. Arrange measures
 * the whole block and, in the same pass, finds the cell of one wanted child, so size and placement
 * cannot disagree. CellOf then aligns the block in the padded room and turns its downward offsets
 * into upward y coordinates.
 */
#include "engine/widgets/Arrangements.h"

#include "engine/data/Type.h"
#include "engine/widgets/Layout.h"

namespace tarvock {
namespace {

Vec2 Larger(Vec2 a, Vec2 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

int DivideUp(int count, int by) {
    return (count + by - 1) / by;
}

}  // namespace

void Arrangement::Describe(Type<Arrangement>& type) {
    type.Field("spacing", &Arrangement::spacing);
    type.Field("padding", &Arrangement::padding);
    type.Field("align", &Arrangement::align);
}

Rect Arrangement::CellOf(const SceneObject& child, Vec2 size) const {
    const Result result = Arrange(Room(size).Size(), &child);
    const Vec2 topLeft = Align(result.blockSize, Room(size), align) + Vec2(0, result.blockSize.y);
    const Vec2 start = topLeft + result.cellStart * Vec2(1, -1);
    return Rect::Between(start, start + result.cellSize * Vec2(1, -1));
}

// With spacing 4, children of 10x20 and 30x8 in a row give a block of 44x20. The second cell
// starts at x = 14 and measures 30x20, since cells span the whole block across the axis.
Arrangement::Result Arrangement::LineUp(Vec2 axis, Vec2 room, const SceneObject* wanted) const {
    const Vec2 across(axis.y, axis.x);
    Result result;
    Vec2 start;
    for (const SceneObject* child : Owner().Children()) {
        if (!child->IsActiveSelf()) continue;
        const Vec2 size = SizeOf(*child, room);
        if (child == wanted) {
            result.cellStart = start;
            result.cellSize = size * axis;
        }
        // Measured before the spacing is added, so no gap trails the last child.
        result.blockSize = Larger(result.blockSize, start + size);
        start += (size + Vec2(spacing, spacing)) * axis;
    }
    result.cellSize += result.blockSize * across;
    return result;
}

void Grid::Describe(Type<Grid>& type) {
    type.Base<Arrangement>();
    type.Field("columns", &Grid::columns);
    type.Field("rows", &Grid::rows);
}

Arrangement::Result Grid::Arrange(Vec2 room, const SceneObject* wanted) const {
    int count = 0;
    int index = 0;
    Vec2 cell;
    for (const SceneObject* child : Owner().Children()) {
        if (!child->IsActiveSelf()) continue;
        if (child == wanted) index = count;
        ++count;
        cell = Larger(cell, SizeOf(*child, room));
    }
    // Without children the clamp below would have an upper bound under its lower one.
    if (count == 0) return {};
    // Five children in 2 rows need 3 columns; index 4 then lands in column 1 of row 1, counted
    // from 0.
    const int across = std::clamp(rows > 0 ? DivideUp(count, rows) : columns, 1, count);
    const Vec2 gap(spacing, spacing);
    return {(cell + gap) * Vec2(across, DivideUp(count, across)) - gap,
            (cell + gap) * Vec2(index % across, index / across), cell};
}

}  // namespace tarvock
