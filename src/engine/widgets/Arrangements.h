#pragma once

#include "engine/widgets/Widget.h"

namespace tarvock {

/// Gives each child that is switched on a cell of its own, in place of the whole of the parent.
class Arrangement : public Component {
public:
    float spacing = 4;
    /// Kept free on every side.
    float padding = 0;
    /// Where the block of cells stands when there is room to spare.
    Anchor align = Anchor::Center;

    static void Describe(Type<Arrangement>& type);

    /// `size` is the object's own, as far as it is known.
    Vec2 NeededSize(Vec2 size) const { return Arrange(Room(size).Size(), nullptr).blockSize + Vec2(2, 2) * padding; }
    Rect CellOf(const SceneObject& child, Vec2 size) const;
    /// What the children's sizes are measured against.
    Rect Room(Vec2 size) const { return Rect{{}, size}.Grown(-padding); }

protected:
    struct Result {
        Vec2 blockSize;
        /// Of the child that was asked for; its place is counted right and down from the block's top-left corner.
        Vec2 cellStart;
        Vec2 cellSize;
    };

    /// One cell after the other along `axis`, which is (1, 0) or (0, 1).
    Result LineUp(Vec2 axis, Vec2 room, const SceneObject* wanted) const;

private:
    virtual Result Arrange(Vec2 room, const SceneObject* wanted) const = 0;
};

/// From left to right.
class Row final : public Arrangement {
    Result Arrange(Vec2 room, const SceneObject* wanted) const override { return LineUp({1, 0}, room, wanted); }
};

/// From top to bottom.
class Column final : public Arrangement {
    Result Arrange(Vec2 room, const SceneObject* wanted) const override { return LineUp({0, 1}, room, wanted); }
};

/// In reading order, in cells as large as the largest child.
class Grid final : public Arrangement {
public:
    int columns = 1;
    /// If set, there are as many columns as this many rows need.
    int rows = 0;

    static void Describe(Type<Grid>& type);

private:
    Result Arrange(Vec2 room, const SceneObject* wanted) const override;
};

}  // namespace tarvock
