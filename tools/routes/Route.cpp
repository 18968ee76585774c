/*
 * Reads route files into waypoints and ties each waypoint to the running level as a goal that can
 * be measured. A Goal picks its target from a survey of the scene, then floods the solid tiles
 * outward from it, so that later distance queries are mere lookups. The level must therefore be
 * loaded before a Goal is made, and its tile grid must outlive the field, which keeps a reference
 * to it.
 */
#include "routes/Route.h"

#include <deque>
#include <fstream>

#include "actors/health/HealthBase.h"
#include "actors/player/Player.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "driver/LevelSurvey.h"
#include "driver/Words.h"

namespace tarvock {
namespace {

const std::map<std::string, Waypoint::Kind, std::less<>> kKinds{
    {"reach", Waypoint::Kind::Reach}, {"open", Waypoint::Kind::Open}, {"quest", Waypoint::Kind::Quest},
    {"exit", Waypoint::Kind::Exit},   {"boss", Waypoint::Kind::Boss},
};

const TileGrid& SolidTiles() {
    const Ref<SceneObject> level = GameManager::Me->CurrentLevel();
    const Ref<SceneObject> solid = level ? Utils::FindChildObjectSingleDepth(level.Get(), "Solid") : nullptr;
    if (!solid || !solid->GetComponent<TileGrid>()) throw std::runtime_error("the level has no Solid tiles");
    return *solid->GetComponent<TileGrid>();
}

Ref<SceneObject> Nearest(const std::vector<Ref<SceneObject>>& objects, Vec2 point) {
    Ref<SceneObject> nearest;
    for (const Ref<SceneObject>& object : objects) {
        // Inactive objects are passed over, so a chest that counts as opened is not chosen again.
        // On a tie the earlier object stays.
        if (object->IsActive() &&
            (!nearest || (object->Position() - point).Length() < (nearest->Position() - point).Length()))
            nearest = object;
    }
    return nearest;
}

Ref<SceneObject> FindTarget(const Waypoint& waypoint) {
    const LevelSurvey survey = SurveyScene();
    std::vector<Ref<SceneObject>> chests = survey.regularChests;
    std::ranges::copy(survey.secretChests, std::back_inserter(chests));
    Ref<SceneObject> target;
    switch (waypoint.kind) {
        case Waypoint::Kind::Reach:
            return nullptr;
        case Waypoint::Kind::Open:
            target = Nearest(chests, waypoint.point);
            break;
        case Waypoint::Kind::Quest:
            target = Nearest(survey.questGivers, waypoint.point);
            break;
        case Waypoint::Kind::Exit:
            target = Nearest(survey.exits, waypoint.point);
            break;
        case Waypoint::Kind::Boss:
            // The boss is taken wherever it is; the waypoint's point plays no part.
            target = survey.boss;
            break;
    }
    if (!target)
        throw std::runtime_error(fmt::format("line {}: the level has nothing there to make for", waypoint.line));
    return target;
}

}  // namespace

Route Route::Read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    Route route{file.stem().string(), {}};
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        Words words(line);
        ++number;
        // Blank and comment lines are skipped only after being counted, so the numbers in errors
        // match the file.
        if (words.IsEmpty()) continue;
        const auto kind = kKinds.find(words.Take());
        if (kind == kKinds.end())
            throw std::runtime_error(fmt::format("{}:{}: unknown waypoint", file.string(), number));
        Waypoint waypoint{kind->second, {}, 12, number};
        // Braces evaluate from left to right, so x is read before y: "reach 120 48" gives the
        // point (120, 48) and keeps the radius of 12.
        if (!words.IsEmpty()) waypoint.point = {words.TakeFloat(), words.TakeFloat()};
        if (!words.IsEmpty()) waypoint.radius = words.TakeFloat();
        route.waypoints.push_back(waypoint);
    }
    return route;
}

DistanceField::DistanceField(const TileGrid& solid, Vec2 goal)
    : solid(solid),
      begin(solid.Begin()),
      size{solid.End().x - begin.x, solid.End().y - begin.y},
      distances(static_cast<std::size_t>(size.x * size.y), std::numeric_limits<float>::infinity()) {
    // Cells are stored row by row from begin, which need not be zero: with begin (-2, -1) and a
    // width of 10, cell (3, 1) is at 2 * 10 + 5 = 25.
    const auto index = [&](Cell cell) { return (cell.y - begin.y) * size.x + (cell.x - begin.x); };
    const Cell start = solid.CellAt(goal + Vec2{0, TileGrid::kTileSize / 2.0f});
    // With the goal outside the grid, every distance stays infinite.
    if (!solid.IsInside(start)) return;
    // Each step to a side costs a tile, each step across a corner a little more.
    std::deque<Cell> open{start};
    distances[index(start)] = 0;
    while (!open.empty()) {
        const Cell cell = open.front();
        open.pop_front();
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const Cell next{cell.x + dx, cell.y + dy};
                if (!solid.IsInside(next) || solid.HasTile(next)) continue;
                const float step = dx != 0 && dy != 0 ? 1.4f : 1.0f;
                // The queue is not sorted by distance, so a cell is queued again whenever a
                // shorter way to it turns up. From the goal, a diagonal neighbour gets 1.4 at
                // once; the way round by a side would cost 2 and is dropped here. This also drops
                // the step from a cell to itself.
                if (distances[index(cell)] + step >= distances[index(next)]) continue;
                distances[index(next)] = distances[index(cell)] + step;
                open.push_back(next);
            }
        }
    }
}

float DistanceField::At(Vec2 point) const {
    const Cell cell = solid.CellAt(point);
    if (!solid.IsInside(cell)) return std::numeric_limits<float>::infinity();
    // Distances are kept in tiles and scaled to pixels here; a cell the flood did not reach stays
    // infinite.
    return distances[(cell.y - begin.y) * size.x + (cell.x - begin.x)] * TileGrid::kTileSize;
}

// The members are built in the order they are declared, each from the one before. The point and
// field are fixed at this moment and do not follow a target that moves later.
Goal::Goal(const Waypoint& waypoint)
    : waypoint(waypoint),
      target(FindTarget(waypoint)),
      point(target ? target->Position() : waypoint.point),
      field(SolidTiles(), point) {}

float Goal::Distance(Vec2 feet) const {
    // The boss does not keep still: close in on where it is, near enough to strike.
    constexpr float kStrikingDistance = 24;
    if (waypoint.kind == Waypoint::Kind::Boss && target) {
        // This is a straight line that ignores walls: 100 pixels away counts as 76, and anything
        // within 24 as 0.
        return std::max((target->Position() - feet).Length() - kStrikingDistance, 0.0f);
    }
    // The constructor of the field shifts the goal by the same half tile, so both ends are looked
    // up alike.
    return field.At(feet + Vec2{0, TileGrid::kTileSize / 2.0f});
}

bool Goal::IsMet() const {
    const GameManager& game = *GameManager::Me;
    switch (waypoint.kind) {
        case Waypoint::Kind::Reach:
            return game.Player && (game.Player->Owner().Position() - point).Length() <= waypoint.radius;
        case Waypoint::Kind::Open:
            return !target || !target->IsActive();
        case Waypoint::Kind::Quest:
            return game.GetDarizaridsQuestCompleted(game.CurrentWorldNumber, game.CurrentLevelNumber);
        case Waypoint::Kind::Exit:
            return game.GameStatus == GameManager::GamePlayStatus::Ended;
        case Waypoint::Kind::Boss:
            // A boss is beaten once its health is gone or it is inactive, whereas a chest must be
            // inactive to count as opened.
            return Remaining() <= 0;
    }
    return false;
}

float Goal::Remaining() const {
    if (waypoint.kind != Waypoint::Kind::Open && waypoint.kind != Waypoint::Kind::Boss) return 0;
    const Ref<HealthBase> health = target ? target->GetComponent<HealthBase>() : nullptr;
    return health && target->IsActive() ? static_cast<float>(std::max(health->health, 0)) : 0;
}

}  // namespace tarvock
