#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace tarvock {

/// A tile's place in its grid: column to the right, row upwards.
struct Cell {
    int x = 0;
    int y = 0;

    auto operator<=>(const Cell&) const = default;
};

/// Which cells of a grid hold a tile. Cell (0, 0) has its bottom-left corner at the object's position; the grid is
/// never scaled or turned. A renderer gives the tiles their look and a collider their body.
class TileGrid final : public Component {
public:
    static constexpr int kTileSize = 16;

    /// For the collider: the tiles or the block of cells in use have changed.
    std::function<void()> onChanged;

    static void Describe(Type<TileGrid>& type);

    /// The corners of the block of cells in use; `End` is one past the last cell.
    Cell Begin() const { return begin; }
    Cell End() const { return end; }
    bool IsInside(Cell cell) const {
        return cell.x >= begin.x && cell.x < end.x && cell.y >= begin.y && cell.y < end.y;
    }
    bool HasTile(Cell cell) const { return IsInside(cell) && tiles[IndexOf(cell)] != 0; }

    /// Whether `test` holds for any tile from `first` to `last`, both included.
    template <class Test>
    bool AnyTile(Cell first, Cell last, const Test& test) const {
        first = {std::max(first.x, begin.x), std::max(first.y, begin.y)};
        last = {std::min(last.x, end.x - 1), std::min(last.y, end.y - 1)};
        for (int y = first.y; y <= last.y; ++y) {
            const std::uint8_t* row = tiles.data() + IndexOf({first.x, y});
            for (int x = first.x; x <= last.x; ++x) {
                if (row[x - first.x] != 0 && test(Cell{x, y})) return true;
            }
        }
        return false;
    }

    /// Grows the grid when the cell lies outside it.
    void SetTile(Cell cell, bool filled);
    void ClearAllTiles();
    /// Lines of text, the top row first, with '#' for a tile.
    void SetRows(const std::string& rows);
    /// Changes whenever the tiles do.
    int Version() const { return version; }

    Cell CellAt(Vec2 worldPoint) const {
        const Vec2 inTiles = (worldPoint - Owner().Position()) / kTileSize;
        return {FloorToInt(inTiles.x), FloorToInt(inTiles.y)};
    }
    Rect CellBounds(Cell cell) const {
        const Vec2 corner = Owner().Position() + Vec2(cell.x, cell.y) * kTileSize;
        return {corner, corner + Vec2(kTileSize, kTileSize)};
    }
    Rect Bounds() const { return {CellBounds(begin).min, CellBounds(end).min}; }

private:
    std::size_t IndexOf(Cell cell) const { return (cell.y - begin.y) * (end.x - begin.x) + (cell.x - begin.x); }
    void Resize(Cell newBegin, Cell newEnd);

    Cell begin;
    Cell end;
    std::vector<std::uint8_t> tiles;
    int version = 0;
};

}  // namespace tarvock
