#pragma once

#include <array>

#include "engine/graphics/Painter.h"
#include "engine/graphics/Sheet.h"

namespace tarvock {

/// Chooses a tile's look from which of its neighbours are open to the air (docs/art.md).
class Tileset {
public:
    /// The bits of a set of neighbours, in the order of `kNeighbours`: N, E, S, W, NE, SE, SW, NW.
    using Neighbours = unsigned;
    static constexpr std::array<Vec2, 8> kNeighbours{
        {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};

    static Asset<Tileset> Load(const std::string& path);

    /// `cell` is the tile's square in the world, which also chooses among variants.
    void DrawTile(const Painter& painter, const Rect& cell, Neighbours open, const Ink& ink) const;
    /// The plants, roots and stones that go with that tile.
    void DrawScatter(const Painter& painter, const Rect& cell, Neighbours open, const Ink& ink) const;

private:
    static constexpr int kSideCount = 4;
    static constexpr Neighbours kAllSides = (1 << kSideCount) - 1;

    struct Scatter {
        float chance = 0;
        std::vector<Sprite> sprites;

        static Scatter Read(const DataNode& data);
        void Draw(const Painter& painter, Vec2 place, const Ink& ink) const;
    };

    void ReadTiles(const DataNode& data, const Sheet& sheet);

    std::array<std::vector<Sprite>, kAllSides + 1> bySides;
    std::vector<Sprite> deep;
    std::array<Sprite, kSideCount> corners;
    Scatter above;
    Scatter below;
    Scatter on;
};

}  // namespace tarvock
