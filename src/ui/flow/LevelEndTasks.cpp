/*
 * Carries the flow from the end of a level to its results, the next level or the main menu. The
 * tasks act through shared singletons, mostly on entry. Those that call EndAction report
 * themselves finished; the panels of results and the return to the menu don't, and wait for the
 * graph to leave them. StopPlay and the advert helper hold the steps that several tasks share.
 */
#include "core/C.h"
#include "core/GameManager.h"
#include "core/InputManager.h"
#include "core/ScreenFader.h"
#include "core/Utils.h"
#include "core/sound/MusicManager.h"
#include "engine/data/Type.h"
#include "engine/graph/Node.h"
#include "engine/providers/Analytics.h"
#include "services/PlatformManager.h"
#include "ui/UIManager.h"
#include "ui/flow/FlowTasks.h"
#include "ui/hud/UIEndlessModeLevelEndPopup.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {
namespace {

/// What every panel of results begins with.
void StopPlay() {
    GameManager::Me->IsInGameplayMode = false;
    GameManager::Me->ResetNumTimesDeadInLevel();
    // Passing true gives the menu controls, which the panel needs; the tasks that start or resume
    // play pass false.
    InputManager::Me->EnableDisableMaps(true);
    MusicManager::Me->PlayGameplayMusic(false);
}

// Called after StopPlay, so that the gameplay music has been stopped before the jingle starts.
void PlayVictoryJingle() {
    GameManager::Me->PlaySound("LevelWon", true);
}

void ShowAdvertAfterLevel(const std::string& tag) {
    PlatformManager& platform = *PlatformManager::Me;
    if (!platform.IsAdsAvailable() || !platform.showAdsAfterCompletingLevel) return;
    // The tutorial needs a setting of its own: with showAdsAfterFirstLevel off it shows nothing,
    // while other levels still do.
    if (!Utils::IsTutorialLevel() || platform.showAdsAfterFirstLevel) platform.ShowAd(tag);
}

/// Shows the results of a won story level.
class MainStateLevelEnded final : public Task {
    void OnEnter() override {
        StopPlay();
        UIGameHUD::Me->ShowGameOver(true);
        PlatformManager& platform = *PlatformManager::Me;
        if (platform.IsAdsAvailable() && platform.showBannerAdAtLevelEnd && !Utils::IsTutorialLevel()) {
            // MainStateReturnToMainMenuFromGame and MainStateShop take this banner down again.
            platform.ShowBanner(true);
        }
        PlayVictoryJingle();
    }
};

/// Lets a boss's death play out.
class MainStateLevelEndSequence final : public Task {
public:
    static void Describe(Type<MainStateLevelEndSequence>& type) {
        type.Field("TimeToWait", &MainStateLevelEndSequence::TimeToWait);
    }

private:
    // Without the reset, a second entry would count on from the old sum and end too early.
    void OnEnter() override { timer = 0; }
    void OnUpdate() override {
        timer += Time::Delta();
        // The sum must exceed the limit. With TimeToWait 2 and frames of 0.5 seconds, the fourth
        // frame reaches 2 and the fifth ends the task.
        if (timer > TimeToWait) EndAction();
    }

    float TimeToWait = 0;
    float timer = 0;
};

/// A boss level has no exit: this wins it.
class MainStateBossLevelEnded final : public Task {
    void OnEnter() override {
        GameManager::Me->LevelEndedWon();
        EndAction();
    }
};

/// Chooses the level after this one, if it is open.
class MainStateNextLevelRequested final : public Task {
    void OnEnter() override {
        GameManager& game = *GameManager::Me;
        const auto next = game.GetNextLevelOfCurrentLevelAndWorld(game.CurrentLevelNumber, game.CurrentWorldNumber);
        // If the next level is locked, the chosen level stays as it is, yet the advert, the music
        // and EndAction still follow, so the flow can't get stuck here.
        if (next.unlocked) {
            game.SetWorldLevelNumberAndName(next.world, next.level);
            SendAnalyticsEvent(fmt::format("nextLevelClicked: world: {}, level: {}", next.world, next.level));
        }
        ShowAdvertAfterLevel("GameEndNextLevel");
        MusicManager::Me->SetRandomGameplayMusic();
        EndAction();
    }
};

/// Leaves the level. The loading screen stays up for the main menu to take down.
class MainStateReturnToMainMenuFromGame final : public Task {
    void OnEnter() override {
        if (!Utils::IsFinalBossLevel()) ShowAdvertAfterLevel("GameEnd");
        // Doesn't ask whether adverts are available, so a banner already up is hidden even if they
        // no longer are.
        if (PlatformManager::Me->showBannerAdAtLevelEnd) PlatformManager::Me->ShowBanner(false);
        // Comes after the adverts, whose conditions ask about the level being left.
        GameManager::Me->Unload();
        UIManager::Me->HideAll();
        MusicManager::Me->PlayGameplayMusic(false);
        GameManager::Me->ShowLoadingScreen(true);
        InputManager::Me->EnableDisableMaps(true);
        ScreenFader::Me->FadeOut();
    }
};

/// Shows the run's results after a level's exit.
class MainStateEndlessModeLevelEnded final : public Task {
    void OnEnter() override {
        UIManager::Me->ShowPopup(C::UI_POPUP_ENDLESS_MODE_LEVEL_END, true);
        // Filled in before StopPlay, which resets the level's count of deaths.
        UIEndlessModeLevelEndPopup::Me->InitializeLevelEnded();
        StopPlay();
        PlayVictoryJingle();
    }
};

/// Shows the run's results after the death that ends it.
class MainStateEndlessModePlayerDied final : public Task {
    void OnEnter() override {
        UIManager::Me->ShowPopup(C::UI_POPUP_ENDLESS_MODE_LEVEL_END, true);
        UIEndlessModeLevelEndPopup::Me->InitializePlayerDied();
        // No jingle follows, unlike after an exit.
        StopPlay();
    }
};

}  // namespace

// The graph finds the tasks by these strings. A class can be renamed freely, but a changed string
// needs the same change in the graph.
void AddLevelEndTasks() {
    Types::Add<MainStateLevelEnded>("MainStateLevelEnded");
    Types::Add<MainStateLevelEndSequence>("MainStateLevelEndSequence");
    Types::Add<MainStateBossLevelEnded>("MainStateBossLevelEnded");
    Types::Add<MainStateNextLevelRequested>("MainStateNextLevelRequested");
    Types::Add<MainStateReturnToMainMenuFromGame>("MainStateReturnToMainMenuFromGame");
    Types::Add<MainStateEndlessModeLevelEnded>("MainStateEndlessModeLevelEnded");
    Types::Add<MainStateEndlessModePlayerDied>("MainStateEndlessModePlayerDied");
}

}  // namespace tarvock
