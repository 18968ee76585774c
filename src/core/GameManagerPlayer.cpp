/*
 * Makes, respawns and removes the player. LoadPlayer makes a new object from a template that is
 * kept for later levels, while RespawnPlayer puts the same object back into play; both send the
 * main flow the same loaded event. UnloadPlayer clears both references, so a second call does
 * nothing.
 */
#include "actors/health/Health.h"
#include "actors/player/Player.h"
#include "core/GameManager.h"
#include "core/ScreenFader.h"
#include "engine/audio/Audio.h"
#include "engine/data/Template.h"
#include "engine/scene/Scene.h"
#include "world/camera/MainCamera.h"
#include "world/solids/FallingPlatform.h"

namespace tarvock {

void GameManager::LoadPlayer() {
    RestartRoutine(playerLoadRequest, LoadPlayerRoutine());
}

Routine GameManager::LoadPlayerRoutine() {
    if (!cachedPlayerTemplate) {
        co_await NextFrame();
        cachedPlayerTemplate = Use<Resources>().Load<Template>("Player");
    }
    co_await NextFrame();
    // The old player is kept until the template is ready, and goes just before the new one is
    // made.
    UnloadPlayer();
    // Made in its place, because a pet appears where the player is at that moment.
    playerObject =
        cachedPlayerTemplate->Instantiate({.position = LevelSpawnPoint ? LevelSpawnPoint->Position() : Vec2{}});
    Player = playerObject->GetComponent<tarvock::Player>();
    PlayerRespawned();
    playerObject->SetActive(false);
    PlayerLoaded();
}

void GameManager::UnloadPlayer() {
    // The pet is killed through the player, so this comes before the player's object is destroyed.
    if (Player) std::exchange(Player, nullptr)->KillPet();
    if (playerObject) std::exchange(playerObject, nullptr)->Destroy();
}

void GameManager::ResetFallingPlatforms() const {
    for (const Ref<FallingPlatform>& platform : Use<Scene>().FindAll<FallingPlatform>()) platform->ResetPlatform();
}

void GameManager::RespawnPlayer() {
    ResetFallingPlatforms();
    // With no spawn point the player comes back where it is, whereas a newly made one starts at a
    // default position.
    if (LevelSpawnPoint) playerObject->SetPosition(LevelSpawnPoint->Position());
    playerObject->SetActive(true);
    playerObject->GetComponent<Health>()->ResetHealth();
    Player->ShowSprite(true);
    PlayerLoaded();
    SetCameraBoundary();
    SetCameraFollow(playerObject);
}

void GameManager::PlayerRespawnStateEntered() {
    if (IsGameModeStory() && ScreenFader::Me) ScreenFader::Me->FadeIn();
    CountEndlessLevel();
}

void GameManager::ToggleAudioListeners(bool enablePlayerAudioListener) const {
    // Without a player only the camera's listener is set.
    if (const auto ear = playerObject ? playerObject->GetComponent<AudioListener>() : nullptr) {
        ear->SetEnabled(enablePlayerAudioListener);
    }
    MainCamera::Me->GetComponent<AudioListener>()->SetEnabled(!enablePlayerAudioListener);
}

}  // namespace tarvock
