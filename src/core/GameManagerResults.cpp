#include "core/GameManager.h"
#include "core/LevelInfo.h"
#include "core/save/SaveGameManager.h"
#include "services/GameServicesManager.h"

namespace tarvock {
namespace {

using Difficulty = GameManager::GameDifficultyOptions;

std::ptrdiff_t Rank(Difficulty difficulty) {
    constexpr std::array kEasiestFirst{Difficulty::Easy, Difficulty::Casual, Difficulty::Hard, Difficulty::UltraHard};
    return std::ranges::find(kEasiestFirst, difficulty) - kEasiestFirst.begin();
}

}  // namespace

void GameManager::ResetChestCounts() {
    CurLevelNumTreasureChestsFound = 0;
    CurLevelNumRegularChestsFound = 0;
    CurLevelNumRegularChestsTotal = 0;
}

void GameManager::ResetCoinsApplesAndTreasureChestCount() {
    ApplesCollectedInLevel = 0;
    CoinsCollectedInLevel = 0;
    BonusCoinsCollectedInLevel = 0;
}

void GameManager::IncrementRegularChestFoundCount() {
    ++CurLevelNumRegularChestsFound;
}

void GameManager::IncrementTreasureChestFoundCount() {
    ++CurLevelNumTreasureChestsFound;
}

Ref<LevelInfo> GameManager::CurrentLevelInfo() const {
    return curLevelObject ? curLevelObject->GetComponent<LevelInfo>() : nullptr;
}

bool GameManager::IsBossLevel() const {
    const Ref<LevelInfo> info = CurrentLevelInfo();
    return info && info->IsBossLevel;
}

void GameManager::LevelEndedWon() {
    GameStatus = GamePlayStatus::Ended;
    StoreLevelRecords();
    UnlockNextLevelAndWorld();
    SaveGameManager::Me->Save(true);
    SendLevelEndedEvent();
    if (GameServicesManager::Me) GameServicesManager::Me->CheckLevelEndAchiements();
}

void GameManager::LevelEndedEndlessMode() {
    GameStatus = GamePlayStatus::Ended;
    CountEndlessLevel();
    SaveGameManager::Me->Save(true);
    SendMainStateEvent("Event.Endless.Mode.Level.Ended");
}

void GameManager::CountEndlessLevel() {
    if (playerObject) GameMode.LevelEnded(CurLevelNumRegularChestsFound, CurLevelNumTreasureChestsFound);
}

void GameManager::StoreLevelRecords() {
    const int world = CurrentWorldNumber;
    const int level = CurrentLevelNumber;
    if (!HasLevelWonDifficultySet(world, level) || Rank(GameDifficulty()) > Rank(GetLevelWonDifficulty(world, level))) {
        SetLevelWonDifficulty(world, level);
    }
    if (CurLevelNumTreasureChestsFound > GetNumTreasureChests(world, level)) SetNumTreasureChests(world, level);
    if (CurLevelNumRegularChestsTotal != GetNumRegularChestsTotal(world, level)) SetNumRegularChestsTotal(world, level);
    if (CurLevelNumRegularChestsFound > GetNumRegularChestsFound(world, level)) SetNumRegularChestsFound(world, level);
}

}  // namespace tarvock
