#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Tileset.h"
#include "engine/scene/TileGrid.h"

namespace tarvock {

/// Draws the `TileGrid` of its object. Only the cells in view are visited.
class TilemapRenderer final : public Renderer {
public:
    Asset<Tileset> tileset;
    /// The outermost cells go on for ever, so that the edge of a level shows no rim and no void.
    bool endless = false;
    /// Another tilemap that this one melts into: its tiles count as neighbours, and those that touch this one's are
    /// drawn too. A back wall thus reaches behind the ground, and a secret's cover hides the edges round it.
    Ref<TilemapRenderer> joins;
    /// Another tilemap drawn in this one's stead where it has tiles: those cells, and what would be scattered on them,
    /// are left to it. A stretch of ground or wall thus takes another look and keeps its body.
    Ref<TilemapRenderer> coveredBy;

    static void Describe(Type<TilemapRenderer>& type);
    Rect Bounds() const override;

private:
    struct Tile {
        Rect cell;
        Tileset::Neighbours open;
    };

    /// What the tiles in view were found from: while it stays the same, so do they.
    struct Looked {
        Cell first;
        Cell last;
        Vec2 position;
        int version = -1;
        const TileGrid* joined = nullptr;
        int joinedVersion = -1;
        const TileGrid* cover = nullptr;
        int coverVersion = -1;

        bool operator==(const Looked&) const = default;
    };

    void OnCreate() override;
    void Paint(const Painter& painter, const Transform& place) override;
    void FindTilesInView(const Looked& looked);
    bool HasTileAt(Vec2 point) const;
    /// The open neighbours of the tile at a point; nothing if no tile is drawn there.
    std::optional<Tileset::Neighbours> LookAt(Vec2 point) const;

    Ref<TileGrid> grid;
    std::vector<Tile> inView;
    Looked lookedFor;
};

}  // namespace tarvock
