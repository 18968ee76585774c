#include "core/GameManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "driver/Driver.h"
#include "engine/graph/GraphOwner.h"
#include "engine/scene/Scene.h"

namespace tarvock {
namespace {

std::string_view RunningTask() {
    return GameManager::Me->GetComponent<GraphOwner>()->TaskName();
}

void PlayLevel(Driver& driver, Words& words) {
    GameManager::Me->ChooseLevel(words.Take());
    GameManager::Me->SendMainStateEvent("Event.World.And.Level.Selected");
    if (!driver.RunUntil([] { return RunningTask() == "MainStatePlayLevel"; })) {
        throw ScriptError(fmt::format("the level is not being played; the flow is at \"{}\"", RunningTask()));
    }
}

int CountObjects(const SceneObject& object) {
    if (object.GetComponent<ObjectPoolManager>()) return 0;
    int count = 1;
    for (const SceneObject* child : object.Children()) count += CountObjects(*child);
    return count;
}

Value ObjectsOutsidePool() {
    int count = 0;
    for (const SceneObject* root : Use<Scene>().Roots()) count += CountObjects(*root);
    return count;
}

}  // namespace

bool HasStartedUp() {
    return Use<SceneLoader>().Current() != "Boot" && (!GameManager::Me || GameManager::Me->HasStarted());
}

void AddGameLines(Driver& driver) {
    driver.AddLine("level", PlayLevel);
    driver.AddSimpleProbe("flow", [] { return ToValue(RunningTask()); });
    driver.AddSimpleProbe("objects", ObjectsOutsidePool);
}

}  // namespace tarvock
