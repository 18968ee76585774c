#pragma once

#include <cstdint>

#include "engine/scene/TileGrid.h"

namespace tarvock {

/// Keeps what falls from the sky outdoors: the object's particles are not drawn in front of the level's ground or
/// back wall, nor under a roof. The level's top rows, when they are ground from side to side, are its frame and
/// roof nothing.
class WeatherShelter final : public Component {
public:
    static void Describe(Type<WeatherShelter>& type);

    bool IsSheltered(Vec2 point) const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Rebuild();

    Ref<SceneObject> level;
    Ref<TileGrid> solid;
    Ref<TileGrid> wall;
    std::pair<int, int> versions;
    /// The level's cells, a row at a time from the bottom, starting at `corner`.
    std::vector<std::uint8_t> sheltered;
    Vec2 origin;
    Cell corner;
    Cell extent;
};

}  // namespace tarvock
