/*
 * Keeps the lives of one level and counts the deaths, and shows the lives on the HUD after a reset
 * or a death.
 */
#include "core/GameManager.h"
#include "engine/widgets/Label.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {
namespace {

constexpr int kLives = 3;
constexpr int kLivesOnHard = 1;

}  // namespace

bool GameManager::IsHardOrMoreDifficulty() const {
    return IsDifficulty(GameDifficultyOptions::Hard) || IsDifficulty(GameDifficultyOptions::UltraHard);
}

void GameManager::ResetLivesPerLevel() {
    LivesPerLevel = IsHardOrMoreDifficulty() ? kLivesOnHard : kLives;
    UpdatePlayerLivesCount();
}

void GameManager::DecrementLivesPerLevel() {
    --LivesPerLevel;
    ++NumTimesDeadThisLevel;
    ++NumTimesDeadThisSession;
    UpdatePlayerLivesCount();
}

bool GameManager::HasLivesRemaining() const {
    // Easy does not run out: its count still falls, from 3 to -1 after four deaths, but is not
    // asked.
    return IsDifficulty(GameDifficultyOptions::Easy) || LivesPerLevel > 0;
}

void GameManager::UpdatePlayerLivesCount() const {
    if (!UIGameHUD::Me || !UIGameHUD::Me->PlayerLivesCountText) return;
    // A boss level shows a dash too, but unless the difficulty is Easy, lives still run out there.
    const bool livesCount = !IsDifficulty(GameDifficultyOptions::Easy) && !IsBossLevel();
    UIGameHUD::Me->PlayerLivesCountText->text = livesCount ? std::to_string(LivesPerLevel) : "-";
}

}  // namespace tarvock
