#include "world/LevelExit.h"

#include "core/GameManager.h"
#include "core/SettingsManager.h"
#include "core/Utils.h"

namespace tarvock {
namespace {

/// A level that has ended must not end again: it would be counted twice, and its coins stored over later ones.
bool IsPlayerLeaving(const Collider& other) {
    return Utils::IsPlayer(&other) && GameManager::Me->IsLevelStarted();
}

}  // namespace

void LevelExit::OnTriggerEnter(Collider& other) {
    if (!IsPlayerLeaving(other)) return;
    if (Engine::Get().IsEditor() && SettingsManager::Me->IsRogueLiteMode) return;
    if (GameManager::Me->IsGameModeEndless()) {
        GameManager::Me->LevelEndedEndlessMode();
    } else {
        GameManager::Me->LevelEndedWon();
    }
}

void RogueLiteLevelExit::OnTriggerEnter(Collider& other) {
    if (!IsPlayerLeaving(other)) return;
    Utils::SetNextRandomLevelForEndlessMode(0);
    GameManager::Me->SendMainStateEvent("Event.World.And.Level.Selected");
}

}  // namespace tarvock
