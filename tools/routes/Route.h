#pragma once

#include <filesystem>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TileGrid.h"

namespace tarvock {

/// One stop on a level's way, as a route file names it.
struct Waypoint {
    enum class Kind { Reach, Open, Quest, Exit, Boss };

    Kind kind = Kind::Reach;
    Vec2 point;
    float radius = 12;
    int line = 0;
};

/// A level's name and its waypoints, read from a file "<level>.route" of lines such as "reach 120 48".
struct Route {
    std::string level;
    std::vector<Waypoint> waypoints;

    static Route Read(const std::filesystem::path& file);
};

/// How far a point is from a goal through the air of the level's tiles, in pixels: walls are walked round.
class DistanceField {
public:
    DistanceField(const TileGrid& solid, Vec2 goal);
    float At(Vec2 point) const;

private:
    const TileGrid& solid;
    Cell begin;
    Cell size;
    std::vector<float> distances;
};

/// A waypoint in the running level: what to make for, and when it is reached.
class Goal {
public:
    /// Throws when the level has nothing that the waypoint asks for.
    explicit Goal(const Waypoint& waypoint);

    bool IsMet() const;
    /// Blows still to strike, for a chest or the boss.
    float Remaining() const;
    /// How far the hero has still to go.
    float Distance(Vec2 feet) const;

private:
    Waypoint waypoint;
    Ref<SceneObject> target;
    Vec2 point;
    DistanceField field;
};

}  // namespace tarvock
