#include "core/GameManager.h"
#include "engine/data/Template.h"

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
    UnloadPlayer();
    playerObject = cachedPlayerTemplate->Instantiate();
    playerObject->SetActive(false);
    if (LevelSpawnPoint) playerObject->SetPosition(LevelSpawnPoint->Position());
    PlayerLoaded();
}

void GameManager::UnloadPlayer() {
    if (playerObject) std::exchange(playerObject, nullptr)->Destroy();
}

void GameManager::RespawnPlayer() {
    if (LevelSpawnPoint) playerObject->SetPosition(LevelSpawnPoint->Position());
    playerObject->SetActive(true);
    PlayerLoaded();
}

void GameManager::PlayerRespawnStateEntered() {
    CountEndlessLevel();
}

}  // namespace tarvock
