/*
 * Adds the "level" line and the probes for the flow, the screen, the player and the number of
 * objects. The probes keep functions and not values, so each look goes to the current game
 * manager, UI manager or scene. Those for the player go through Hero, whose error a waiting
 * "until" takes as not yet.
 */
#include "actors/health/HealthBase.h"
#include "actors/player/Player.h"
#include "core/GameManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "driver/Driver.h"
#include "engine/graph/GraphOwner.h"
#include "engine/scene/Scene.h"
#include "ui/UIManager.h"

namespace tarvock {
namespace {

void PlayLevel(Driver& driver, Words& words) {
    GameManager::Me->ChooseLevel(words.Take());
    GameManager::Me->SendMainStateEvent("Event.World.And.Level.Selected");
    // The event only asks for the level. The flow gets there over later frames, within the default
    // patience.
    if (!driver.RunUntil([] { return RunningTask() == "MainStatePlayLevel"; })) {
        throw ScriptError(fmt::format("the level is not being played; the flow is at \"{}\"", RunningTask()));
    }
}

Player& Hero() {
    if (!GameManager::Me->Player) throw ScriptError("there is no player");
    return *GameManager::Me->Player;
}

// Serves both axes through a pointer to a member. Setting reads the whole position, changes one
// coordinate and writes it back, so the other stays as it was.
Driver::ProbeReader PlayerCoordinate(float Vec2::*axis) {
    const auto get = [axis] { return Value(Hero().Owner().Position().*axis); };
    const auto set = [axis](const std::string& text) {
        Vec2 position = Hero().Owner().Position();
        position.*axis = Words(text).TakeFloat();
        Hero().Owner().SetPosition(position);
    };
    return [=](Words&) { return Probe{get, set}; };
}

// Counts the object and everything below it, but a pool counts as 0 together with its contents. A
// root with one plain child and one pool of 50 objects gives 2.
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

std::string_view RunningTask() {
    return GameManager::Me->GetComponent<GraphOwner>()->TaskName();
}

bool HasStartedUp() {
    // Launch asks this between frames, when there may be no game manager yet, so the pointer is
    // tested before it is used.
    return Use<SceneLoader>().Current() != "Boot" && (!GameManager::Me || GameManager::Me->HasStarted());
}

void AddGameLines(Driver& driver) {
    driver.AddLine("level", PlayLevel);
    driver.AddSimpleProbe("flow", [] { return ToValue(RunningTask()); });
    driver.AddSimpleProbe("screen", [] { return Value(UIManager::Me->CurrentScreen()); });
    driver.AddProbe("player.x", PlayerCoordinate(&Vec2::x));
    driver.AddProbe("player.y", PlayerCoordinate(&Vec2::y));
    driver.AddSimpleProbe("player.state", [] { return ToValue(Hero().State()); });
    driver.AddSimpleProbe("player.health", [] { return Value(Hero().GetComponent<HealthBase>()->health); });
    driver.AddSimpleProbe("objects", ObjectsOutsidePool);
    driver.AddSimpleProbe("deaths", [] { return Value(GameManager::Me->GetNumTimesDeadThisSession()); });
}

}  // namespace tarvock
