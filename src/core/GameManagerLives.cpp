#include "core/GameManager.h"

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
}

void GameManager::DecrementLivesPerLevel() {
    --LivesPerLevel;
    ++NumTimesDeadThisLevel;
    ++NumTimesDeadThisSession;
}

bool GameManager::HasLivesRemaining() const {
    return IsDifficulty(GameDifficultyOptions::Easy) || LivesPerLevel > 0;
}

}  // namespace tarvock
