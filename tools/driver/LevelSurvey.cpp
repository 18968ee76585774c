/*
 * Finds the things that a level is built around, such as its spawn point, exits, chests and boss,
 * and checks story levels against what each must have. SurveyLevel gathers them in one walk
 * through the object trees, for the running scene as well as for a level that was loaded to be
 * checked. CheckStoryLevels goes through the worlds and their levels, loads each file that exists,
 * and returns the problems as lines of text. Levels without a file end up in a warning and not
 * among the errors.
 */
#include "driver/LevelSurvey.h"

#include <fmt/format.h>

#include "actors/health/HealthBase.h"
#include "core/GameManager.h"
#include "core/LevelInfo.h"
#include "core/Utils.h"
#include "enemies/wizard/QuestGiver.h"
#include "engine/base/Strings.h"
#include "engine/data/Template.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TileGrid.h"
#include "world/LevelExit.h"
#include "world/crates/Crates.h"

namespace tarvock {
namespace {

constexpr int kSecretChests = 2;
constexpr int kLevelsPerWorld = 10;

/// The crates of the other kinds derive from the regular chest.
bool IsRegularChest(const SceneObject& object) {
    const Ref<CrateBase> crate = object.GetComponent<CrateBase>();
    if (!crate) return false;
    const CrateBase& found = *crate;
    // Compares the exact type, since a crate of a derived kind is also a CrateBase. typeid needs a
    // reference to the object itself to see its real type.
    return typeid(found) == typeid(CrateBase);
}

std::string Where(const SceneObject& object) {
    return fmt::format("{} at ({}, {})", object.name, object.Position().x, object.Position().y);
}

/// The objects that a level's map placed: the root's own children, and the children of its groups, which are the
/// children that have no component.
std::vector<SceneObject*> PlacedObjects(const SceneObject& level) {
    std::vector<SceneObject*> placed;
    for (SceneObject* child : level.Children()) {
        // A child with a component counts as placed. One without is taken for a group: its
        // children are added and the group itself is not. This goes one step down, so a group
        // within a group is listed as an object.
        if (child->GetComponent<Component>()) {
            placed.push_back(child);
        } else {
            std::ranges::copy(child->Children(), std::back_inserter(placed));
        }
    }
    return placed;
}

// Both corner cells are included, so an area that is a single point still tests one cell. If the
// last cell comes before the first on either axis, nothing is tested and the answer is false.
bool IsInWall(const TileGrid& solid, const Rect& area) {
    const Cell first = solid.CellAt(area.min);
    const Cell last = solid.CellAt(area.max);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (solid.HasTile({x, y})) return true;
        }
    }
    return false;
}

/// An object whose feet, or whose own body, stand in solid tiles. Traps may lie in the ground that they come out of.
std::vector<std::string> ObjectsInWalls(const SceneObject& level) {
    // Without such a layer this is empty and equals no object's layer, so nothing is skipped as a
    // trap.
    const std::optional<Layer> traps = Layer::Find("Hazard");
    const Ref<SceneObject> solidObject = Utils::FindChildObjectSingleDepth(&level, "Solid");
    const Ref<TileGrid> solid = solidObject ? solidObject->GetComponent<TileGrid>() : nullptr;
    // The other checks need the tiles, so this is then the only problem reported from here.
    if (!solid) return {"has no Solid tiles"};

    std::vector<std::string> problems;
    for (SceneObject* object : PlacedObjects(level)) {
        if (object->name == "CameraBoundary" || object->GetComponent<TileGrid>() || object->layer == traps) continue;
        // Moved by one in y, so that an object placed exactly on the border between two cells is
        // not judged by the border. An object at (48, 32) is tested at (48, 33).
        const Vec2 feet = object->Position() + Vec2{0, 1};
        bool walled = IsInWall(*solid, {feet, feet});
        // An object without a collider is judged by its feet alone. The body is taken in by one on
        // its sides, so that merely touching a tile does not count as standing in it.
        if (const Ref<Collider> body = object->GetComponent<Collider>())
            walled |= IsInWall(*solid, body->Bounds().Grown(-1));
        if (walled) problems.push_back(Where(*object) + " stands in a wall");
    }
    return problems;
}

// Adds an "s" except for one: "0 secret chests", "1 secret chest".
std::string Count(std::size_t count, std::string_view what) {
    return fmt::format("{} {}{}", count, what, count == 1 ? "" : "s");
}

}  // namespace

LevelSurvey SurveyLevel(const std::vector<SceneObject*>& roots) {
    LevelSurvey survey;
    for (SceneObject* root : roots) {
        root->ForEachInTree([&](const SceneObject& found) {
            // The walk hands out const objects, but the survey keeps references through which they
            // can be changed. The roots came in as non-const, so the cast only gives back what the
            // caller had.
            auto& object = const_cast<SceneObject&>(found);
            // The first spawn point found is kept, while a later camera boundary replaces an
            // earlier one. The tests do not exclude each other, so one object may be noted in
            // several places.
            if (object.name == "LevelSpawnPoint" && !survey.spawnPoint) survey.spawnPoint = &object;
            if (object.name == "CameraBoundary" && object.GetComponent<Collider>()) survey.cameraBoundary = &object;
            if (object.GetComponent<LevelExit>()) survey.exits.emplace_back(&object);
            if (object.GetComponent<QuestGiver>()) survey.questGivers.emplace_back(&object);
            if (object.GetComponent<CrateTreasure>()) survey.secretChests.emplace_back(&object);
            if (IsRegularChest(object)) survey.regularChests.emplace_back(&object);
            const Ref<LevelInfo> info = object.GetComponent<LevelInfo>();
            // A boss counts only if the level is marked as a boss level and names one. What is
            // kept is the object that carries the boss component.
            if (info && info->IsBossLevel && info->Boss) survey.boss = &info->Boss->Owner();
        });
    }
    return survey;
}

LevelSurvey SurveyScene() {
    const std::vector<SceneObject*>& roots = Use<Scene>().Roots();
    return SurveyLevel({roots.begin(), roots.end()});
}

// "World.2.Level.7" gives 2 and 7. Names with other words, another number of parts or parts that
// are no numbers give nothing. Whether such a world or level exists is not checked here.
std::optional<std::pair<int, int>> StoryLevelNumbers(std::string_view levelName) {
    const std::vector<std::string_view> parts = Split(levelName, '.');
    if (parts.size() != 4 || parts[0] != "World" || parts[2] != "Level") return std::nullopt;
    const auto world = ParseNumber<int>(parts[1]);
    const auto level = ParseNumber<int>(parts[3]);
    if (!world || !level) return std::nullopt;
    return std::pair{*world, *level};
}

// Collects the problems without stopping at the first, so one run shows what is wrong with the
// level. An empty result means that these checks found nothing.
std::vector<std::string> CheckStoryLevel(SceneObject& level, int world, int levelNumber) {
    const LevelSurvey survey = SurveyLevel({&level});
    std::vector<std::string> problems = ObjectsInWalls(level);
    if (!survey.spawnPoint) problems.emplace_back("has no LevelSpawnPoint");
    if (!survey.cameraBoundary) problems.emplace_back("has no CameraBoundary with a collider");
    // A level with a boss may do without an exit.
    if (survey.exits.empty() && !survey.boss) problems.emplace_back("has neither an exit nor a boss");
    if (survey.secretChests.size() != kSecretChests) {
        problems.push_back(
            fmt::format("has {}, not {}", Count(survey.secretChests.size(), "secret chest"), kSecretChests));
    }
    if (survey.regularChests.empty()) problems.emplace_back("has no regular chest");
    // The number must match exactly, so a quest giver in a level without the quest is a problem
    // too.
    const std::size_t quests = GameManager::HasDarizaridsQuest(world, levelNumber) ? 1 : 0;
    if (survey.questGivers.size() != quests) {
        problems.push_back(fmt::format("has {}, not {}", Count(survey.questGivers.size(), "quest giver"), quests));
    }
    return problems;
}

std::vector<std::string> CheckStoryLevels(std::vector<std::string>& warnings) {
    const std::vector<std::string> files = Use<Resources>().AllPaths(".yaml");
    const Ref<SceneObject> holder = SceneObject::Create("CheckedLevels");
    // Switched off before the first level is put under it, so that the levels never get an active
    // parent.
    holder->SetActive(false);

    std::vector<std::string> errors;
    std::vector<std::string> missing;
    for (int world = 1; world <= SavedProgress::MAX_WORLDS; ++world) {
        for (int number = 1; number <= kLevelsPerWorld; ++number) {
            // The path carries no extension, both in the list of files and for loading, so the
            // message below adds ".yaml" itself.
            const std::string path = "Levels/" + GameManager::GetLevelName(world, number);
            if (std::ranges::count(files, path) == 0) {
                missing.push_back(GameManager::GetLevelName(world, number));
                continue;
            }
            Ref<SceneObject> level;
            try {
                level = Use<Resources>().Load<Template>(path)->Instantiate({.parent = holder.Get()});
            } catch (const std::exception&) {
                continue;  // the data check has said why
            }
            for (const std::string& problem : CheckStoryLevel(*level, world, number)) {
                errors.push_back(fmt::format("{}.yaml: {}", path, problem));
            }
            // Done in each round, so that the checked levels do not pile up under the holder until
            // the end.
            level->Destroy();
        }
    }
    holder->Destroy();
    // Gathers the missing levels into a single warning, and adds none if there are no gaps.
    if (!missing.empty()) {
        warnings.push_back(
            fmt::format("{} story levels do not exist yet: {}", missing.size(), fmt::join(missing, ", ")));
    }
    return errors;
}

}  // namespace tarvock
