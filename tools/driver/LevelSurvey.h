#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace tarvock {

/// What a story level holds that its checks and the route recorder look for.
struct LevelSurvey {
    Ref<SceneObject> spawnPoint;
    Ref<SceneObject> cameraBoundary;
    std::vector<Ref<SceneObject>> exits;
    /// Set in a boss level that names its boss.
    Ref<SceneObject> boss;
    std::vector<Ref<SceneObject>> regularChests;
    std::vector<Ref<SceneObject>> secretChests;
    std::vector<Ref<SceneObject>> questGivers;
};

/// Looks through these trees, active or not.
LevelSurvey SurveyLevel(const std::vector<SceneObject*>& roots);

/// The whole scene: once play has begun, the level's objects lie outside its root.
LevelSurvey SurveyScene();

/// "World.W.Level.L" gives W and L; anything else nothing.
std::optional<std::pair<int, int>> StoryLevelNumbers(std::string_view levelName);

/// What is wrong with a story level: each problem as a sentence.
std::vector<std::string> CheckStoryLevel(SceneObject& level, int world, int levelNumber);

/// Loads and checks every story level there is; levels that do not exist yet are only warned of.
std::vector<std::string> CheckStoryLevels(std::vector<std::string>& warnings);

}  // namespace tarvock
