/*
 * Counts what a level yields and stores it when the level ends. Play starts from the saved apples
 * and coins, which the player then carries; the end writes them back, adds any coin bonus and
 * saves. A story win also updates the level's records and unlocks what comes next, while an
 * endless level is handed to GameMode with its chest counts. The HUD, the records and GameMode
 * share the chest counters, which are cleared at loading and not when play starts.
 */
#include "actors/player/Player.h"
#include "core/GameManager.h"
#include "core/LevelInfo.h"
#include "core/save/SaveGameManager.h"
#include "engine/providers/Analytics.h"
#include "engine/widgets/Label.h"
#include "services/GameServicesManager.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {
namespace {

using Difficulty = GameManager::GameDifficultyOptions;

// The order is spelled out here and does not rest on the enum's values: Easy is 0, Casual 1, Hard
// 2 and UltraHard 3.
std::ptrdiff_t Rank(Difficulty difficulty) {
    constexpr std::array kEasiestFirst{Difficulty::Easy, Difficulty::Casual, Difficulty::Hard, Difficulty::UltraHard};
    return std::ranges::find(kEasiestFirst, difficulty) - kEasiestFirst.begin();
}

void ShowCount(Label* label, int found, int total) {
    if (label) label->text = fmt::format("{}/{}", found, total);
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
    if (Player) {
        // A saved total below the minimum is raised for the player only; the save itself changes
        // at the level's end.
        Player->NumApples = std::max(NumApples(), MIN_APPLES);
        Player->NumCoins = std::max(NumCoins(), MIN_COINS);
        Player->UpdateZezizText();
        Player->UpdateCoinText();
    }
    UpdateRegularChestUICount();
    UpdateTreasureChestUICount();
    UpdatePlayerLivesCount();
}

void GameManager::IncrementRegularChestFoundCount() {
    ++CurLevelNumRegularChestsFound;
    UpdateRegularChestUICount();
}

void GameManager::IncrementTreasureChestFoundCount() {
    ++CurLevelNumTreasureChestsFound;
    UpdateTreasureChestUICount();
}

void GameManager::UpdateRegularChestUICount() const {
    if (!UIGameHUD::Me) return;
    ShowCount(UIGameHUD::Me->RegularChestCountText, CurLevelNumRegularChestsFound, CurLevelNumRegularChestsTotal);
}

void GameManager::UpdateTreasureChestUICount() const {
    if (!UIGameHUD::Me) return;
    ShowCount(UIGameHUD::Me->TreasureChestCountText, CurLevelNumTreasureChestsFound, MaxTreasureChestsInThisLevel);
}

Ref<LevelInfo> GameManager::CurrentLevelInfo() const {
    return curLevelObject ? curLevelObject->GetComponent<LevelInfo>() : nullptr;
}

// No level, or one without a LevelInfo, counts as ordinary.
bool GameManager::IsBossLevel() const {
    const Ref<LevelInfo> info = CurrentLevelInfo();
    return info && info->IsBossLevel;
}

void GameManager::SetBossHealthBarIfBossLevel() const {
    if (UIGameHUD::Me) UIGameHUD::Me->ShowBossHealthBar(IsBossLevel());
}

void GameManager::RestoreBossHealthAndState() const {
    if (const Ref<LevelInfo> info = CurrentLevelInfo()) info->ResetBossHealthAndState();
}

void GameManager::LevelEndedWon() {
    GameStatus = GamePlayStatus::Ended;
    SaveLevelEndApplesAndCoins();
    StoreLevelRecords();
    UnlockNextLevelAndWorld();
    // Comes after the records and unlocks and before the event, so that they are part of the save
    // when the main flow moves on.
    SaveGameManager::Me->Save(true);
    SendLevelEndedEvent();
    if (GameServicesManager::Me) GameServicesManager::Me->CheckLevelEndAchiements();
}

void GameManager::LevelEndedEndlessMode() {
    GameStatus = GamePlayStatus::Ended;
    CountEndlessLevel();
    SaveLevelEndApplesAndCoins();
    SaveGameManager::Me->Save(true);
    SendMainStateEvent("Event.Endless.Mode.Level.Ended");
}

void GameManager::CountEndlessLevel() {
    if (playerObject) GameMode.LevelEnded(CurLevelNumRegularChestsFound, CurLevelNumTreasureChestsFound);
}

void GameManager::StoreLevelRecords() {
    const int world = CurrentWorldNumber;
    const int level = CurrentLevelNumber;
    // A later win replaces the record only if it was harder: Hard beats a stored Casual, 2 to 1,
    // but not the reverse.
    if (!HasLevelWonDifficultySet(world, level) || Rank(GameDifficulty()) > Rank(GetLevelWonDifficulty(world, level))) {
        SetLevelWonDifficulty(world, level);
    }
    if (CurLevelNumTreasureChestsFound > GetNumTreasureChests(world, level)) SetNumTreasureChests(world, level);
    // The total is corrected either way, say from 6 to 5, while the found counts can only rise.
    if (CurLevelNumRegularChestsTotal != GetNumRegularChestsTotal(world, level)) SetNumRegularChestsTotal(world, level);
    if (CurLevelNumRegularChestsFound > GetNumRegularChestsFound(world, level)) SetNumRegularChestsFound(world, level);
}

void GameManager::SaveLevelEndApplesAndCoins() {
    if (!Player) return;
    SetNumApples(Player->NumApples);
    SetNumCoins(Player->NumCoins);

    const float multiplier = Player->CoinMultiplier;
    const int bonus = static_cast<int>(static_cast<float>(CoinsCollectedInLevel) * multiplier);
    // The fraction is cut off: 40 coins at 0.25 give 10, but 3 coins give 0.75 and so nothing. A
    // multiplier of 1 or more gives no bonus either, as the bonus must stay below the coins
    // collected.
    if (bonus >= 1 && bonus < CoinsCollectedInLevel) {
        BonusCoinsCollectedInLevel = bonus;
        // Added to the saved coins only; the player's own count stays without it.
        SetNumCoins(NumCoins() + bonus);
        ShowDebugMessage(fmt::format("Coins: {}, Coins new: {}, Mult: {}", CoinsCollectedInLevel, bonus, multiplier));
    }
    SendAnalyticsEvent("levelEnded: " + CurrentLevelName,
                       {{"Apples", std::to_string(NumApples())}, {"Coins", std::to_string(NumCoins())}});
}

}  // namespace tarvock
