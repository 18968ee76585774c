/*
 * Takes a level's objects out of their groups when play starts, and switches far enemies and
 * obstacles off while it lasts. FlattenLevel fills one list with everything it detaches, for
 * destroying later, and two smaller ones that SwitchObjectsByDistance goes through. Detached
 * objects no longer hang under the level, so DestroyAllObjectsFromFlattenedList has to remove
 * them, and it empties all three lists together.
 */
#include "actors/health/HealthBase.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/physics/Collider.h"

namespace tarvock {
namespace {

constexpr float ENEMY_VISIBILITY_CHECK_DISTANCE = 512;
// Squares are compared, which spares a square root. The limit is 262144: 300 across and 400 up
// gives 250000 and stays on, 400 and 400 gives 320000 and goes off.
constexpr float sqrDistEnemyVisibility = ENEMY_VISIBILITY_CHECK_DISTANCE * ENEMY_VISIBILITY_CHECK_DISTANCE;
/// They differ so that the two checks seldom share a frame.
constexpr double kSecondsBetweenEnemyChecks = 0.8;
constexpr double kSecondsBetweenObstacleChecks = 0.9;

constexpr std::string_view kEnemies = "Enemies";
constexpr std::string_view kObstacles = "Obstacles";
constexpr std::array<std::string_view, 5> kGroups{kEnemies, kObstacles, "Crates", "Interactables", "Breakables"};

// The tags decide before the collider does: one keeps an object out even with a collider, the
// other lets it in without.
bool IsOptimizableObstacle(const SceneObject& object) {
    if (object.tag == "NotOptimizableObstacle") return false;
    return object.tag == "OptimizableObstacle" || object.GetComponent<Collider>();
}

}  // namespace

void GameManager::FlattenLevel() {
    if (!curLevelObject) return;
    if (!listOfObjectsToCleanUpOnUnload.empty()) {
        Utils::ShowDebugError(
            fmt::format("{} flattened objects were left over", listOfObjectsToCleanUpOnUnload.size()));
    }
    DestroyAllObjectsFromFlattenedList();
    for (const std::string_view group : kGroups) AddChildObjectsToList(group);
    // Detaching waits until the groups have been read, because it takes children out of the lists
    // being walked.
    for (const Ref<SceneObject>& object : listOfObjectsToCleanUpOnUnload) object->SetParent(nullptr);
}

void GameManager::AddChildObjectsToList(std::string_view groupName) {
    const Ref<SceneObject> group = Utils::FindChildObjectSingleDepth(curLevelObject, groupName);
    if (!group) return;
    ShowDebugMessage(fmt::format("{} have children count: {}", groupName, group->Children().size()));
    for (SceneObject* child : group->Children()) {
        listOfObjectsToCleanUpOnUnload.emplace_back(child);
        // An object that starts switched off is destroyed with the rest but left out of the
        // switching, or coming near would turn it on.
        if (!child->IsActiveSelf()) continue;
        // An object's components stay as they are made, so its health is looked up once.
        const DistanceSwitched switched{child, child->GetComponent<HealthBase>()};
        if (groupName == kEnemies && child->GetComponent<Collider>()) listOfEnemies.push_back(switched);
        if (groupName == kObstacles && IsOptimizableObstacle(*child)) listOfObstacles.push_back(switched);
    }
}

void GameManager::DestroyAllObjectsFromFlattenedList() {
    for (const Ref<SceneObject>& object : std::exchange(listOfObjectsToCleanUpOnUnload, {})) {
        if (object) object->Destroy();
    }
    listOfEnemies.clear();
    listOfObstacles.clear();
}

void GameManager::SwitchObjectsByDistance() {
    if (Time::Now() > nextEnemyVisibilityCheckTime) {
        nextEnemyVisibilityCheckTime = Time::Now() + kSecondsBetweenEnemyChecks;
        ObjectVisibilityOptimization(listOfEnemies);
    }
    if (Time::Now() > nextObstacleVisibilityCheckTime) {
        nextObstacleVisibilityCheckTime = Time::Now() + kSecondsBetweenObstacleChecks;
        ObjectVisibilityOptimization(listOfObstacles);
    }
}

void GameManager::ObjectVisibilityOptimization(const SwitchedObjects& objects) const {
    if (GameStatus != GamePlayStatus::Started || !playerObject) return;
    for (const auto& [object, health] : objects) {
        // A dead one is left alone, since being near would switch it on again.
        if (!object || (health && health->dead)) continue;
        object->SetActive((object->Position() - playerObject->Position()).SquaredLength() < sqrDistEnemyVisibility);
    }
}

}  // namespace tarvock
