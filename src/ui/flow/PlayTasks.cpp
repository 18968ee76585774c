#include "core/C.h"
#include "core/GameManager.h"
#include "core/InputManager.h"
#include "core/ScreenFader.h"
#include "core/Utils.h"
#include "core/sound/MusicManager.h"
#include "engine/data/Type.h"
#include "engine/graph/Node.h"
#include "services/PlatformManager.h"
#include "ui/UIManager.h"
#include "ui/flow/FlowTasks.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {
namespace {

void Pause() {
    Time::SetScale(0);
    UIManager::Me->SwitchScreen(C::UI_GAMEHUD);
    InputManager::Me->EnableDisableMaps(true);
}

void ShowAdvertAfterDeath() {
    PlatformManager& platform = *PlatformManager::Me;
    if (!platform.IsAdsAvailable() || !platform.showAdsAfterPlayerDeath) return;
    if (!GameManager::Me->HasLivesRemaining()) return platform.ShowAd("PlayerDeath");
    const bool hasDiedOften =
        GameManager::Me->GetNumTimesDeadThisSession() >= platform.numPlayerDeathsPerLevelBeforeForcedAds;
    if (hasDiedOften && platform.showAdsEvenIfLivesRemaining) platform.ShowAd("PlayerDeathWithLivesRemaining");
}

/// Starts the level that has been loaded.
class MainStateTransitionToGamePlay final : public Task {
    void OnEnter() override {
        InputManager::Me->EnableDisableMaps(false);
        UIManager::Me->SwitchScreen(C::UI_GAMEHUD);
        UIGameHUD::Me->GameStarted();
        if (Utils::IsTutorialLevel() && GameManager::Me->IsFirstLaunch() && Utils::IsMobileDevice()) {
            UIGameHUD::Me->QueueChooseControlLayoutPopup = true;
        }
        PlatformManager& platform = *PlatformManager::Me;
        if (platform.IsAdsAvailable() && platform.showAdsBeforeLevel) platform.ShowAd("GameStart");
        GameManager::Me->GameStarted();
        GameManager::Me->ShowLoadingScreen(false);
        MusicManager::Me->PlayGameplayMusic(true);
        EndAction();
    }
};

/// Play is on: after the start, a pause or a respawn.
class MainStatePlayLevel final : public Task {
    void OnEnter() override {
        GameManager::Me->IsInGameplayMode = true;
        UIGameHUD::Me->ShowControlButtons(true);
        UIGameHUD::Me->ShowHUDButtons(true);
        UIGameHUD::Me->ShowQueuedChooseControlLayoutPopup();
        ScreenFader::Me->FadeOutIfFaderVisible();
        GameManager::Me->GameMode.SetLevelStartText();
    }
};

/// Stops time under the pause panel.
class MainStateGamePaused final : public Task {
    void OnEnter() override {
        Pause();
        // The banner would run its course under the panel's ribbon.
        UIGameHUD::Me->HideMessageText();
        UIGameHUD::Me->ShowGamePausePopup(true);
        UIGameHUD::Me->ShowStats(true);
    }
};

/// Stops time, and takes a picture to share.
class MainStateGamePausedForScreenshot final : public Task {
    void OnEnter() override {
        Pause();
        UIGameHUD::Me->TakeCameraScreenshot();
    }
};

/// The only task that lets time run again, so every way out of a pause passes through it.
class MainGameStateGameResumed final : public Task {
    void OnEnter() override {
        Time::SetScale(1);
        UIGameHUD::Me->ShowGamePausePopup(false);
        UIGameHUD::Me->ShowCameraPopup(false);
        InputManager::Me->EnableDisableMaps(false);
        EndAction();
    }
};

/// Takes a life, and brings the player back where the level and the difficulty allow it.
class MainStatePlayerDead final : public Task {
    void OnEnter() override {
        GameManager& game = *GameManager::Me;
        game.IsInGameplayMode = false;
        game.DecrementLivesPerLevel();
        ShowAdvertAfterDeath();
        if (game.IsBossLevel() || game.IsHardOrMoreDifficulty()) {
            MusicManager::Me->PlayGameplayMusic(false);
        } else {
            game.RespawnPlayer();
        }
    }
};

}  // namespace

void AddPlayTasks() {
    Types::Add<MainStateTransitionToGamePlay>("MainStateTransitionToGamePlay");
    Types::Add<MainStatePlayLevel>("MainStatePlayLevel");
    Types::Add<MainStateGamePaused>("MainStateGamePaused");
    Types::Add<MainStateGamePausedForScreenshot>("MainStateGamePausedForScreenshot");
    Types::Add<MainGameStateGameResumed>("MainGameStateGameResumed");
    Types::Add<MainStatePlayerDead>("MainStatePlayerDead");
}

}  // namespace tarvock
