/*
 * Fills and switches the HUD's pause, results and camera panels, and runs what their buttons do.
 * Opening the pause or results panel goes through HideAll first, so the panels do not pile up. The
 * results read their numbers from GameManager, and a finished rewarded ad later rewrites the coin
 * texts. A screenshot is a routine: the HUD is cleared, the scene is captured after a short wait,
 * and the camera popup opens with the picture, ready for sharing.
 */
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/graphics/Compositor.h"
#include "engine/providers/Providers.h"
#include "services/PlatformManager.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {
namespace {

/// Long enough for the player to see the scene that is about to be taken.
constexpr float kRealSecondsBeforeScreenshot = 0.5f;

// The path starts at the panel and may go deeper, as "CoinDoubler/Cost" does. It has to lead to an
// object with a Label.
void SetText(SceneObject& panel, std::string_view path, std::string text) {
    panel.Find(path)->GetComponent<Label>()->text = std::move(text);
}

}  // namespace

// These choices are made in Initialize and not on opening, so they hold for the level.
void UIGameHUD::PreparePanels() const {
    GamePausePopup->Find("Camera")->SetActive(Utils::IsMobileDevice());
    GamePausePopup->Find("ControlsType")->SetActive(Utils::IsMobileDevice());
    GamePausePopup->Find("StandaloneText")->SetActive(!Utils::IsMobileDevice());
    GamePausePopup->Find("Restart")->SetActive(GameManager::Me->IsGameModeStory());
    GameOverPopup->Find("RateGame")->SetActive(PlatformManager::Me->ShouldShowRateButton());
}

void UIGameHUD::ShowGamePausePopup(bool show) {
    HideAll();
    ShowPanel(*GamePausePopup, show);
    if (show) {
        // HideAll has just switched the controls off, and on a mobile device they are put back
        // behind the pause popup.
        if (ControlButtons) ControlButtons->SetActive(Utils::IsMobileDevice());
        Utils::SetUISelectedObject(GamePausePopup->Find("Resume"));
    }
    ShowTouchRegions(show);
}

// HideAll runs for closing too, so the HUD's pause and camera buttons are off after either call.
void UIGameHUD::ShowGameOver(bool show) {
    HideAll();
    ShowPanel(*GameOverPopup, show);
    if (!show) return;

    const GameManager& game = *GameManager::Me;
    ShowResults();
    ShowNewItemNotice(game.IsNewItemAvailableToBuyInShop());
    GameOverPopup->Find("CoinDoubler")->SetActive(PlatformManager::Me->IsAdsAvailable());
    SetText(*GameOverPopup, "CoinDoubler/Cost", fmt::format("+{}", PlatformManager::Me->shopWatchAdCoinsAmount));

    const bool hasNext =
        game.GetNextLevelOfCurrentLevelAndWorld(game.CurrentLevelNumber, game.CurrentWorldNumber).unlocked;
    GameOverPopup->Find("NextLevel")->SetActive(hasNext);
    // The selection must fall on an active button, so Home takes it when there is no unlocked next
    // level.
    Utils::SetUISelectedObject(GameOverPopup->Find(hasNext ? "NextLevel" : "Home"));
}

void UIGameHUD::ShowResults() const {
    const GameManager& game = *GameManager::Me;
    SetText(*GameOverPopup, "GameOverZezizCountText", fmt::format("APPLES: {}", game.ApplesCollectedInLevel));
    ShowCoinResult(game.BonusCoinsCollectedInLevel);
    SetText(*GameOverPopup, "GameOverRegularChestCountText",
            fmt::format("CHESTS: {}/{}", game.CurLevelNumRegularChestsFound, game.CurLevelNumRegularChestsTotal));
    SetText(
        *GameOverPopup, "GameOverTreasureChestCountText",
        fmt::format("SECRET CHESTS: {}/{}", game.CurLevelNumTreasureChestsFound, game.MaxTreasureChestsInThisLevel));
}

// With 12 coins, a bonus of 0 gives "COINS: 12" and a bonus of 5 gives "COINS: 12 + 5". The
// endless popup uses the same text.
std::string LevelCoinsText(int bonus) {
    std::string text = fmt::format("COINS: {}", GameManager::Me->CoinsCollectedInLevel);
    if (bonus > 0) text += fmt::format(" + {}", bonus);
    return text;
}

void UIGameHUD::ShowCoinResult(int bonus) const {
    SetText(*GameOverPopup, "GameOverCoinCountText", LevelCoinsText(bonus));
}

void UIGameHUD::ShowNewItemNotice(bool show) const {
    GameOverPopup->Find("WeaponUnlockedText")->SetActive(show);
    GameOverPopup->Find("HomeMenuRedCircle")->SetActive(show);
}

void UIGameHUD::CoinDoublerButtonHandler() {
    GameOverPopup->Find("CoinDoubler")->SetActive(false);
    PlatformManager::Me->ShowRewardedAd(
        {this, "AdWatchedForCoins", [this](AdShowResult result) { AdWatchedForCoins(result); }});
}

// Nothing changes unless the ad was watched to the end. With 30 coins, a bonus of 5 and a payment
// of 50, the panel shows "COINS: 30 + 55" and the HUD's counter shows 85.
void UIGameHUD::AdWatchedForCoins(AdShowResult result) const {
    if (result != AdShowResult::Finished) return;
    const GameManager& game = *GameManager::Me;
    const int bonus = PlatformManager::Me->PayCoinDoubler() + game.BonusCoinsCollectedInLevel;
    ShowCoinResult(bonus);
    CoinCountText->text = std::to_string(game.CoinsCollectedInLevel + bonus);
}

void UIGameHUD::OnRateButtonClicked() const {
    PlatformManager::Me->OpenRatingPage();
}

// HideAll stops an earlier capture and clears the view before the new one starts. The routine runs
// on GameManager, but its handle stays here so that HideAll can stop it.
void UIGameHUD::TakeCameraScreenshot() {
    HideAll();
    screenshotRoutine = GameManager::Me->StartRoutine(CaptureScreenshot());
}

Routine UIGameHUD::CaptureScreenshot() {
    // The wait is in real seconds, so it does not depend on the game's time scale.
    co_await RealSeconds(kRealSecondsBeforeScreenshot);
    Image& image = CameraScreenshotImage();
    try {
        image.sprite = Sprite::Of(std::make_shared<Picture>(Use<Compositor>().CaptureScreen()));
        // The width stays and the height follows the picture's proportions. A width of 320 and a
        // 1920 by 1080 picture give 320 * 1080 / 1920 = 180.
        image.size.y = std::round(image.size.x * image.sprite.Size().y / image.sprite.Size().x);
    } catch (const std::exception& error) {
        LogError("The screenshot failed: {}", error.what());
        GameManager::ShowGlobalMessage("Failed to take screenshot.");
    }
    // The picture keeps the banner; under the popup's ribbon it would only be in the way.
    banner.Hide();
    // Also after a failure: it holds the only way back to the game.
    ShowCameraPopup(true);
}

// The image is looked up by name at each use, so the popup must keep a child called
// "ScreenshotTexture".
Image& UIGameHUD::CameraScreenshotImage() const {
    return *Utils::FindChildComponent<Image>(CameraPopup, "ScreenshotTexture");
}

void UIGameHUD::OnCameraPopupShareClicked() const {
    try {
        const Sprite& shot = CameraScreenshotImage().sprite;
        // Throwing here sends a missing picture down the same path as a failed share: a log entry
        // and a message to the player.
        if (!shot) throw std::runtime_error("there is no picture");
        const std::string message = "I love Tarvock! " + PlatformManager::WebsiteAddress();
        Use<Providers>().sharing->SharePicture(*shot.picture, "Tarvock", message);
        // Reached when SharePicture returns without throwing, so failed attempts are not counted.
        SendAnalyticsEvent("Shared-Screenshot");
    } catch (const std::exception& error) {
        LogError("Sharing failed: {}", error.what());
        GameManager::ShowGlobalMessage("Some error occurred.");
    }
}

}  // namespace tarvock
