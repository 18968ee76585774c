/*
 * Draws the tiles of a grid that lie in view, choosing each one's look by which of its eight
 * neighbours are open. `Paint` describes what it is looking at and has `FindTilesInView` rebuild
 * the kept list only when that differs from the last time. The grid is fetched in `OnCreate`, and
 * the other methods that may run without it test for it. Joined and covering tilemaps are asked by
 * points in the world, so their grids need not line up with this one by cell number.
 */
#include "engine/graphics/TilemapRenderer.h"

#include "engine/data/Type.h"

namespace tarvock {
namespace {

/// What is scattered on a tile, and the ring of joined tiles, reach no further than this.
constexpr float kReach = 2 * TileGrid::kTileSize;
constexpr float kEndlessReach = 1e6f;

}  // namespace

void TilemapRenderer::Describe(Type<TilemapRenderer>& type) {
    type.Base<Renderer>();
    type.Field("tileset", &TilemapRenderer::tileset);
    type.Field("endless", &TilemapRenderer::endless);
    type.Field("joins", &TilemapRenderer::joins);
    type.Field("coveredBy", &TilemapRenderer::coveredBy);
}

Rect TilemapRenderer::Bounds() const {
    return grid ? grid->Bounds().Grown(endless ? kEndlessReach : kReach) : Rect{};
}

void TilemapRenderer::OnCreate() {
    grid = GetComponent<TileGrid>();
    if (!grid) throw std::runtime_error("there is no TileGrid to draw");
}

void TilemapRenderer::Paint(const Painter& painter, const Transform&) {
    if (!tileset || !grid) return;
    // Tiles just outside the view are included, since what is scattered on them may reach into it.
    const Rect view = painter.View().Grown(kReach);
    const TileGrid* joined = joins ? joins->grid.Get() : nullptr;
    const TileGrid* cover = coveredBy ? coveredBy->grid.Get() : nullptr;
    // The versions stand for the contents of the grids, and -1 for a tilemap that is not there.
    const Looked looked{grid->CellAt(view.min),
                        grid->CellAt(view.max),
                        Owner().Position(),
                        grid->Version(),
                        joined,
                        joined ? joined->Version() : -1,
                        cover,
                        cover ? cover->Version() : -1};
    if (looked != lookedFor) FindTilesInView(looked);
    const Ink ink = CurrentInk();
    for (const Tile& tile : inView) tileset->DrawTile(painter, tile.cell, tile.open, ink);
    // Scatter waits until all tiles are drawn; in a single pass, a later tile could paint over
    // what reaches out of an earlier one.
    for (const Tile& tile : inView) tileset->DrawScatter(painter, tile.cell, tile.open, ink);
}

void TilemapRenderer::FindTilesInView(const Looked& looked) {
    lookedFor = looked;
    inView.clear();
    for (int y = looked.first.y; y <= looked.last.y; ++y) {
        for (int x = looked.first.x; x <= looked.last.x; ++x) {
            const Rect cell = grid->CellBounds({x, y});
            if (coveredBy && coveredBy->HasTileAt(cell.Centre())) continue;
            if (const auto open = LookAt(cell.Centre())) inView.push_back({cell, *open});
        }
    }
}

bool TilemapRenderer::HasTileAt(Vec2 point) const {
    if (!grid) return false;
    Cell cell = grid->CellAt(point);
    // A cell outside takes the nearest one on the edge: with columns 0 to 9, column 14 reads 9 and
    // -3 reads 0. In an empty grid the end lies before the beginning, which `std::clamp` does not
    // allow; this order of max and min gives the beginning.
    if (endless) {
        cell.x = std::max(grid->Begin().x, std::min(cell.x, grid->End().x - 1));
        cell.y = std::max(grid->Begin().y, std::min(cell.y, grid->End().y - 1));
    }
    return grid->HasTile(cell);
}

std::optional<Tileset::Neighbours> TilemapRenderer::LookAt(Vec2 point) const {
    const auto isJoined = [this](Vec2 at) { return joins && joins->HasTileAt(at); };
    // An own tile is drawn in any case, a joined one only if the loop finds an own tile among its
    // eight neighbours.
    bool touchesOwn = HasTileAt(point);
    if (!touchesOwn && !isJoined(point)) return std::nullopt;

    Tileset::Neighbours open = 0;
    for (std::size_t index = 0; index < Tileset::kNeighbours.size(); ++index) {
        const Vec2 neighbour = point + Tileset::kNeighbours[index] * TileGrid::kTileSize;
        if (HasTileAt(neighbour)) {
            touchesOwn = true;
        } else if (!isJoined(neighbour)) {
            // Bit `index` belongs to `kNeighbours[index]`: open to the north and north-east alone
            // gives 1 + 16 = 17.
            open |= 1U << index;
        }
    }
    return touchesOwn ? std::optional(open) : std::nullopt;
}

}  // namespace tarvock
