/*
 * Keeps the tiles as one byte per cell, row by row from the bottom, and rebuilds that array
 * whenever the block of cells in use changes.
 */
#include "engine/scene/TileGrid.h"

#include "engine/base/Strings.h"
#include "engine/data/Type.h"

namespace tarvock {

void TileGrid::Describe(Type<TileGrid>& type) {
    type.Setter("rows", &TileGrid::SetRows);
}

void TileGrid::SetTile(Cell cell, bool filled) {
    if (HasTile(cell) == filled) return;
    if (!IsInside(cell)) {
        // Clearing a cell outside has already returned, so only a new tile grows the block: from
        // an empty grid, a tile at (3, 2) makes it 4 by 3.
        Resize({std::min(begin.x, cell.x), std::min(begin.y, cell.y)},
               {std::max(end.x, cell.x + 1), std::max(end.y, cell.y + 1)});
    }
    tiles[IndexOf(cell)] = filled;
    ++version;
    if (onChanged) onChanged();
}

void TileGrid::ClearAllTiles() {
    Resize({}, {});
}

void TileGrid::SetRows(const std::string& rows) {
    const auto lines = Split(rows, '\n');
    Cell size{0, static_cast<int>(lines.size())};
    for (std::string_view line : lines) size.x = std::max(size.x, static_cast<int>(line.size()));
    // Resize carries over tiles that both blocks share, so old ones would survive to the right of
    // lines shorter than the longest.
    ClearAllTiles();
    Resize({}, size);
    for (int y = 0; y < size.y; ++y) {
        const std::string_view line = lines[size.y - 1 - y];
        for (int x = 0; x < std::ssize(line); ++x) tiles[IndexOf({x, y})] = line[x] == '#';
    }
}

void TileGrid::Resize(Cell newBegin, Cell newEnd) {
    std::vector<std::uint8_t> resized;
    for (int y = newBegin.y; y < newEnd.y; ++y) {
        for (int x = newBegin.x; x < newEnd.x; ++x) resized.push_back(HasTile({x, y}));
    }
    tiles = std::move(resized);
    begin = newBegin;
    end = newEnd;
    if (onChanged) onChanged();
    ++version;
}

}  // namespace tarvock
