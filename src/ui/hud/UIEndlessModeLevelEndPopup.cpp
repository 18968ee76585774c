/*
 * Shows the result of a finished stage of an endless run and lets the player go on, restart or
 * leave. Both entry points lead to Initialize, which readies the ad button, swaps the next and
 * restart buttons, and has PopulateCounts fill the labels, report the score and save a new best.
 * The home, next and restart handlers close the popup before they send an event to the main flow.
 * A finished rewarded ad comes back later and rewrites the coin line.
 */
#include "ui/hud/UIEndlessModeLevelEndPopup.h"

#include "core/GameManager.h"
#include "core/Utils.h"
#include "core/save/SaveGameManager.h"
#include "engine/data/Type.h"
#include "services/GameServicesManager.h"
#include "services/PlatformManager.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {

// The coin doubler button is not listed here because InitializeUI finds it by name.
void UIEndlessModeLevelEndPopup::Describe(Type<UIEndlessModeLevelEndPopup>& type) {
    type.Base<UIScreenBase>();
    type.Field("LevelCountText", &UIEndlessModeLevelEndPopup::LevelCountText);
    type.Field("LevelPointText", &UIEndlessModeLevelEndPopup::LevelPointText);
    type.Field("ChestCountText", &UIEndlessModeLevelEndPopup::ChestCountText);
    type.Field("ChestPointText", &UIEndlessModeLevelEndPopup::ChestPointText);
    type.Field("SecretChestCountText", &UIEndlessModeLevelEndPopup::SecretChestCountText);
    type.Field("SecretChestPointText", &UIEndlessModeLevelEndPopup::SecretChestPointText);
    type.Field("TotalPointText", &UIEndlessModeLevelEndPopup::TotalPointText);
    type.Field("ZezizCountText", &UIEndlessModeLevelEndPopup::ZezizCountText);
    type.Field("CoinCountText", &UIEndlessModeLevelEndPopup::CoinCountText);
    type.Field("ButtonNextLevel", &UIEndlessModeLevelEndPopup::ButtonNextLevel);
    type.Field("ButtonRestart", &UIEndlessModeLevelEndPopup::ButtonRestart);
    type.Operation("PopulateCounts", &UIEndlessModeLevelEndPopup::PopulateCounts);
    type.Operation("OnHomeClicked", &UIEndlessModeLevelEndPopup::OnHomeClicked);
    type.Operation("OnNextLevelClicked", &UIEndlessModeLevelEndPopup::OnNextLevelClicked);
    type.Operation("OnRestartClicked", &UIEndlessModeLevelEndPopup::OnRestartClicked);
    type.Operation("CoinDoublerButtonHandler", &UIEndlessModeLevelEndPopup::CoinDoublerButtonHandler);
}

// With 3 levels, 4 chests and 2 secret chests this gives 1500 + 80 + 100 = 1680.
int UIEndlessModeLevelEndPopup::Score(int levels, int chests, int secretChests) {
    return levels * kPointsPerLevel + chests * kPointsPerChest + secretChests * kPointsPerSecretChest;
}

void UIEndlessModeLevelEndPopup::InitializeLevelEnded() {
    Initialize(true);
}

void UIEndlessModeLevelEndPopup::InitializePlayerDied() {
    Initialize(false);
}

// Next and restart exclude each other, and the selection goes to the one just switched on.
// InitializeUI runs first because it finds the doubler button that the ad handler uses later.
void UIEndlessModeLevelEndPopup::Initialize(bool hasWon) {
    InitializeUI();
    ButtonNextLevel->SetActive(hasWon);
    ButtonRestart->SetActive(!hasWon);
    Utils::SetUISelectedObject(hasWon ? ButtonNextLevel : ButtonRestart);
    PopulateCounts();
}

void UIEndlessModeLevelEndPopup::InitializeUI() {
    const Ref<SceneObject> coinText = Utils::FindChildObjectSingleDepth(&Owner(), "GameOverCoinCountText");
    ButtonCoinDoublerOnGameOverPopup = Utils::FindChildComponent<Button>(coinText, "CoinDoubler");
    Button& doubler = *ButtonCoinDoublerOnGameOverPopup;
    // The popup is set up again at each level end, so the old listener has to go. Otherwise one
    // click would ask for several ads.
    doubler.onClick.RemoveAllListeners();
    doubler.onClick.AddListener([this] { CoinDoublerButtonHandler(); });
    const PlatformManager& platform = *PlatformManager::Me;
    Utils::FindChildComponent<Label>(&doubler.Owner(), "Cost")->text =
        fmt::format("+{}", platform.shopWatchAdCoinsAmount);
    // This also brings the button back after CoinDoublerButtonHandler hid it at an earlier level
    // end.
    doubler.Owner().SetActive(platform.IsAdsAvailable());
}

// The counts come from the GameMode and cover the run, while apples and coins come from
// GameManager and cover the level.
void UIEndlessModeLevelEndPopup::PopulateCounts() const {
    GameManager& game = *GameManager::Me;
    const GameMode& run = game.GameMode;
    const int levels = run.EndlessModeLevelCount;
    const int chests = run.EndlessModeChestCount;
    const int secretChests = run.EndlessModeTreasureChestCount;
    LevelCountText->text = fmt::format("Levels Played: {} (x{})", levels, kPointsPerLevel);
    ChestCountText->text = fmt::format("Total Chests: {} (x{})", chests, kPointsPerChest);
    SecretChestCountText->text = fmt::format("Total Secret Chests: {} (x{})", secretChests, kPointsPerSecretChest);
    LevelPointText->text = std::to_string(levels * kPointsPerLevel);
    ChestPointText->text = std::to_string(chests * kPointsPerChest);
    SecretChestPointText->text = std::to_string(secretChests * kPointsPerSecretChest);
    const int score = Score(levels, chests, secretChests);
    TotalPointText->text = fmt::format("Total: {}", score);
    ZezizCountText->text = fmt::format("APPLES: {}", game.ApplesCollectedInLevel);
    ShowCoins(game.BonusCoinsCollectedInLevel);

    GameServicesManager::Me->ReportEndlessModeLeaderboardScore(score);
    // The comparison is strict, so equalling the best score neither sets it again nor saves.
    if (game.EndlessModeHighScore() < score) {
        game.SetEndlessModeHighScore(score);
        SaveGameManager::Me->Save();
    }
}

void UIEndlessModeLevelEndPopup::ShowCoins(int bonus) const {
    CoinCountText->text = LevelCoinsText(bonus);
}

void UIEndlessModeLevelEndPopup::OnHomeClicked() {
    ClosePopup();
    GameManager::Me->SendMainStateEvent("Event.Endless.Mode.Home.Selected");
}

void UIEndlessModeLevelEndPopup::OnNextLevelClicked() {
    ClosePopup();
    GoToNextLevel();
}

// The mode and difficulty are set before GoToNextLevel, which reads the level count from the same
// GameMode.
void UIEndlessModeLevelEndPopup::OnRestartClicked() {
    ClosePopup();
    GameManager& game = *GameManager::Me;
    game.GameMode.SetGameMode(GameMode::GameModes::EndlessMode);
    game.SetGameDifficulty(GameManager::GameDifficultyOptions::Hard);
    GoToNextLevel();
}

// The next level has to be picked before the event is sent, since the event is what moves the main
// flow on.
void UIEndlessModeLevelEndPopup::GoToNextLevel() {
    Utils::SetNextRandomLevelForEndlessMode(GameManager::Me->GameMode.EndlessModeLevelCount);
    GameManager::Me->SendMainStateEvent("Event.Endless.Mode.NextLevel.Selected");
}

void UIEndlessModeLevelEndPopup::CoinDoublerButtonHandler() {
    PlatformManager::Me->ShowRewardedAd(
        {this, "AdWatchedForCoins", [this](AdShowResult result) { AdWatchedForCoins(result); }});
    // Hiding the button keeps the player from asking for a second ad at this level end.
    ButtonCoinDoublerOnGameOverPopup->Owner().SetActive(false);
}

// An ad that was skipped or failed leaves the coin line as it was. With 30 coins, a bonus of 5 and
// a payment of 50, the line becomes "COINS: 30 + 55".
void UIEndlessModeLevelEndPopup::AdWatchedForCoins(AdShowResult result) const {
    if (result != AdShowResult::Finished) return;
    ShowCoins(PlatformManager::Me->PayCoinDoubler() + GameManager::Me->BonusCoinsCollectedInLevel);
}

}  // namespace tarvock
