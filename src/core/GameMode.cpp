/*
 * Keeps the counters of an endless run and composes the banner that opens a level. SetGameMode
 * empties the counters when a run begins, LevelEnded adds to them, and the banner reads them to
 * number the next level; in the story it reads GameManager instead.
 */
#include "core/GameMode.h"

#include <iterator>

#include "core/GameManager.h"
#include "engine/data/Type.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {
namespace {

constexpr float kLevelStartTextSeconds = 4;

}  // namespace

// Choosing the endless mode again while in it also starts from zero. Switching to the story leaves
// the last run's counters as they were.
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

void GameMode::SetLevelStartText() {
    FormatLevelStartText();
    UIGameHUD::Me->ShowMessageText(levelStartText, kLevelStartTextSeconds);
}

// Text is appended piece by piece, so the string must be cleared first; an early return then
// leaves it empty or holding what was written so far.
void GameMode::FormatLevelStartText() {
    levelStartText.clear();
    const auto text = std::back_inserter(levelStartText);
    if (CurrentGameMode == GameModes::EndlessMode) {
        // The count is of levels already ended: after two calls of LevelEnded the banner says
        // "Level 3".
        fmt::format_to(text, "Endless Adventure: Level {}", EndlessModeLevelCount + 1);
        return;
    }
    const GameManager& game = *GameManager::Me;
    // A world's last level is announced by its boss, and the hub is no level.
    if (game.CurrentLevelNumber == GameManager::MAX_LEVELS_PER_WORLD) return;
    if (GameManager::IsLevelSelection(game.CurrentLevelName)) return;

    fmt::format_to(text, "Level {}", game.CurrentLevelNumber);
    // The easy text is tested first and so shows in boss levels too; on other difficulties a boss
    // level gets its number alone. With one life left, level 2 reads "Level 2: 1 life left".
    if (game.IsDifficulty(GameManager::GameDifficultyOptions::Easy)) {
        levelStartText += ": Infinite lives left";
    } else if (!game.IsBossLevel()) {
        fmt::format_to(text, ": {} {} left", game.LivesPerLevel, game.LivesPerLevel == 1 ? "life" : "lives");
    }
}

void WorldAndLevelNumberContainer::Describe(Type<WorldAndLevelNumberContainer>& type) {
    type.Field("WorldNumber", &WorldAndLevelNumberContainer::WorldNumber);
    type.Field("LevelNumber", &WorldAndLevelNumberContainer::LevelNumber);
}

}  // namespace tarvock
