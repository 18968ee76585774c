#include "core/C.h"
#include "core/GameManager.h"
#include "core/ScreenFader.h"
#include "core/SettingsManager.h"
#include "core/sound/MusicManager.h"
#include "engine/data/Type.h"
#include "engine/graph/Node.h"
#include "ui/UIManager.h"
#include "ui/flow/FlowTasks.h"
#include "ui/hud/UIGameHUD.h"
#include "world/camera/MainCamera.h"
#include "world/generator/RandomLevelManager.h"

namespace tarvock {
namespace {

/// The graph's first state.
class MainStateAppFirstStart final : public Task {
    void OnEnter() override { EndAction(); }
};

/// Chooses the tutorial.
class MainStateLoadWorld1Level1 final : public Task {
    void OnEnter() override {
        GameManager::Me->SetWorldLevelNumberAndName(1, 1);
        GameManager::Me->SendMainStateEvent("Event.Level.Selected");
    }
};

/// Chooses the hub in which the player walks to a level's door.
class MainStatePlayableLevelSelection final : public Task {
    void OnEnter() override {
        const SettingsManager& settings = *SettingsManager::Me;
        GameManager::Me->SetLevelName(settings.SkipsToDebugLevel() ? settings.DebugLevelToLoad : C::LEVEL_SELECTION);
        EndAction();
    }
};

/// Loads the chosen level behind the loading screen.
class MainStateLoadLevel final : public Task {
    void OnEnter() override {
        GameManager& game = *GameManager::Me;
        game.IsInGameplayMode = false;
        game.Unload();
        UIManager::Me->HideAll();
        UIGameHUD::Me->HideMessageText();
        game.ShowLoadingScreen(true);
        game.ResetLivesPerLevel();
        if (GameManager::IsLevelSelection(game.NextLevelToLoad)) {
            MainCamera::Me->LoadLevelSelectionBackground();
        } else {
            MainCamera::Me->LoadBackground(game.CurrentWorldNumber);
        }
        game.ShowMainMenuScene(false);
        if (SettingsManager::Me->ShouldRunRandomGenerator) {
            RandomLevelManager::Me->GenerateMap();
        } else {
            game.LoadLevel();
        }
        MusicManager::Me->PlayMenuMusic(false);
        ScreenFader::Me->FadeOut();
    }
};

/// Fades the screen to black.
class MainStateFadeIn final : public Task {
    void OnEnter() override {
        // After a death it is dark already, and starting again would flash the level.
        if (!ScreenFader::Me->IsFadedIn()) ScreenFader::Me->FadeIn();
    }
};

/// Does nothing until a transition leaves it: the pattern for a new task.
class TemplateState final : public Task {};

}  // namespace

void AddLoadingTasks() {
    Types::Add<MainStateAppFirstStart>("MainStateAppFirstStart");
    Types::Add<MainStateLoadWorld1Level1>("MainStateLoadWorld1Level1");
    Types::Add<MainStatePlayableLevelSelection>("MainStatePlayableLevelSelection");
    Types::Add<MainStateLoadLevel>("MainStateLoadLevel");
    Types::Add<MainStateFadeIn>("MainStateFadeIn");
    Types::Add<TemplateState>("TemplateState");
}

}  // namespace tarvock
