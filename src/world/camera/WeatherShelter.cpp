/*
 * Works out which cells of the current level are sheltered, and hides the object's particles
 * there. OnFrame watches for a new level or changed tiles and has Rebuild fill a grid of flags.
 * The particle system asks IsSheltered about points, which is a plain lookup in that grid. Reading
 * tiles is thus kept to the frames in which something changed.
 */
#include "world/camera/WeatherShelter.h"

#include "core/GameManager.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/data/Type.h"

namespace tarvock {
namespace {

Ref<TileGrid> GridOf(SceneObject& level, std::string_view child) {
    const Ref<SceneObject> found = level.Find(child);
    return found ? found->GetComponent<TileGrid>() : nullptr;
}

/// How many of the grid's top rows are filled from side to side.
int FrameRows(const TileGrid& solid) {
    int rows = 0;
    // With rows 0 to 9, where 9 and 8 are full and 7 has a gap, this returns 2. End is one past
    // the last row.
    for (int y = solid.End().y - 1; y >= solid.Begin().y; --y, ++rows) {
        for (int x = solid.Begin().x; x < solid.End().x; ++x) {
            if (!solid.HasTile({x, y})) return rows;
        }
    }
    return rows;
}

}  // namespace

void WeatherShelter::Describe(Type<WeatherShelter>&) {}

void WeatherShelter::OnCreate() {
    Owner().GetComponent<ParticleSystem>()->isHiddenAt = [this](Vec2 point) { return IsSheltered(point); };
}

void WeatherShelter::OnFrame() {
    const Ref<SceneObject> current = GameManager::Me ? GameManager::Me->CurrentLevel() : nullptr;
    if (current != level) {
        level = current;
        solid = current ? GridOf(*current, "Solid") : nullptr;
        wall = current ? GridOf(*current, "Wall") : nullptr;
        // Forces a rebuild, as the new level's grids may happen to have the same version numbers
        // as the old ones.
        versions = {-1, -1};
    }
    if (!solid) return sheltered.clear();
    const std::pair seen(solid->Version(), wall ? wall->Version() : 0);
    if (seen == versions) return;
    versions = seen;
    Rebuild();
}

/// Walks down each column from the level's frame: open sky until the first ground, sheltered below it, and never
/// in front of ground or back wall.
void WeatherShelter::Rebuild() {
    origin = solid->Owner().Position();
    corner = solid->Begin();
    extent = {solid->End().x - corner.x, solid->End().y - corner.y};
    // Starts with everything sheltered, so the frame rows, which the loop below leaves out, stay
    // that way.
    sheltered.assign(static_cast<std::size_t>(extent.x) * extent.y, 1);
    const int top = solid->End().y - 1 - FrameRows(*solid);
    for (int x = corner.x; x < solid->End().x; ++x) {
        bool roofed = false;
        for (int y = top; y >= corner.y; --y) {
            // Once true it stays true down the rest of the column.
            roofed = roofed || solid->HasTile({x, y});
            // The wall is read at the ground's cell coordinates, so the two grids must line up. A
            // wall hides its own cell but roofs nothing below it.
            const bool open = !roofed && !(wall && wall->HasTile({x, y}));
            sheltered[(y - corner.y) * extent.x + (x - corner.x)] = open ? 0 : 1;
        }
    }
}

bool WeatherShelter::IsSheltered(Vec2 point) const {
    const Vec2 inTiles = (point - origin) / TileGrid::kTileSize;
    const int x = FloorToInt(inTiles.x) - corner.x;
    const int y = FloorToInt(inTiles.y) - corner.y;
    // Points outside the level count as open. The check for an empty grid is needed because
    // clearing the flags leaves the old extent in place.
    if (sheltered.empty() || x < 0 || y < 0 || x >= extent.x || y >= extent.y) return false;
    return sheltered[y * extent.x + x] != 0;
}

}  // namespace tarvock
