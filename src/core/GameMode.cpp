#include "core/GameMode.h"

#include "core/GameManager.h"
#include "engine/data/Type.h"

namespace tarvock {

void GameMode::SetGameMode(GameModes gameMode) {
    CurrentGameMode = gameMode;
    if (gameMode == GameModes::EndlessMode) ResetEndlessModeVariables();
}

void GameMode::ResetEndlessModeVariables() {
    EndlessModeLevelCount = 0;
    EndlessModeChestCount = 0;
    EndlessModeTreasureChestCount = 0;
}

void GameMode::LevelEnded(int curLevelNumRegularChestsFound, int curLevelNumTreasureChestsFound) {
    if (CurrentGameMode != GameModes::EndlessMode) return;
    ++EndlessModeLevelCount;
    EndlessModeChestCount += curLevelNumRegularChestsFound;
    EndlessModeTreasureChestCount += curLevelNumTreasureChestsFound;
}

void WorldAndLevelNumberContainer::Describe(Type<WorldAndLevelNumberContainer>& type) {
    type.Field("WorldNumber", &WorldAndLevelNumberContainer::WorldNumber);
    type.Field("LevelNumber", &WorldAndLevelNumberContainer::LevelNumber);
}

}  // namespace tarvock
