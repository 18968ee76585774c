/*
 * Opens the title screen, the selection screens and the story, with one task for each. A selection
 * task first switches to its screen and then initializes the object that runs it. None of the
 * tasks calls EndAction, so the flow rests on a screen until an event moves it on.
 */
#include "core/C.h"
#include "core/GameManager.h"
#include "core/InputManager.h"
#include "core/ScreenFader.h"
#include "core/SettingsManager.h"
#include "core/sound/MusicManager.h"
#include "engine/data/Type.h"
#include "engine/graph/Node.h"
#include "ui/UIManager.h"
#include "ui/flow/FlowTasks.h"
#include "ui/menu/UIChoices.h"
#include "ui/menu/UIMainMenu.h"
#include "ui/menu/UISelection.h"
#include "ui/story/UIStoryScreens.h"

namespace tarvock {
namespace {

/// Shows a screen alone, with the keys and buttons that work menus.
void ShowScreen(const char* screen) {
    UIManager::Me->SwitchScreen(screen);
    // Needed after a level, because play runs with the other setting.
    InputManager::Me->EnableDisableMaps(true);
}

/// The title screen, over the scenery in which the hero fights. Leaving a level ends here too.
class MainStateMainMenu final : public Task {
    void OnEnter() override {
        GameManager& game = *GameManager::Me;
        // MainStateReturnToMainMenuFromGame has unloaded already, so Unload must bear a repeated
        // call.
        game.Unload();
        // Takes down the loading screen that was put up on leaving a level.
        game.ShowLoadingScreen(false);
        game.LeaveGamePlayAndGoToMainMenu();
        // MainStateLoadLevel switches this scenery off, so each return has to switch it on again.
        game.ShowMainMenuScene(true);
        ShowScreen(C::UI_MAINMENU);
        MusicManager::Me->PlayMusic(true, true);
        UIMainMenu::Me->Initialize();
        // The fader may not exist here, and a fade starts only if it still covers something.
        if (ScreenFader::Me && ScreenFader::Me->IsVisible()) ScreenFader::Me->FadeOut();
    }
};

class MainStateChooseGameMode final : public Task {
    void OnEnter() override {
        ShowScreen(C::UI_CHOOSE_GAME_MODE);
        UIChooseGameMode::Me->Initialize();
    }
};

class MainStateChooseMaleOrFemale final : public Task {
    void OnEnter() override {
        ShowScreen(C::UI_CHOOSE_MALE_OR_FEMALE);
        UIChooseMaleOrFemale::Me->Initialize();
    }
};

class MainStateDifficultySelection final : public Task {
    void OnEnter() override {
        ShowScreen(C::UI_CHOOSE_DIFFICULTY);
        UIDifficultySelection::Me->Initialize();
    }
};

/// A world button sends "Event.World.Selected".
class MainStateWorldSelection final : public Task {
    void OnEnter() override {
        ShowScreen(C::UI_WORLDSELECTION);
        UIWorldSelection::Me->Initialize();
    }
};

class MainStateLevelSelection final : public Task {
    void OnEnter() override {
        ShowScreen(C::UI_LEVELSELECTION);
        const SettingsManager& settings = *SettingsManager::Me;
        // Set before the screen is initialized. Without the debug setting, NextLevelToLoad keeps
        // its earlier value.
        if (settings.SkipsToDebugLevel()) GameManager::Me->NextLevelToLoad = settings.DebugLevelToLoad;
        UILevelSelection::Me->Initialize();
    }
};

/// The intro; "Story.Over" follows.
class MainStateStory final : public Task {
    // Doesn't go through ShowScreen, so neither the screen nor the input maps are switched here.
    void OnEnter() override { UIStoryScreen::Me->InitializeStory(); }
};

/// The ending; "Story.Over" follows.
class MainStateOutroStory final : public Task {
    void OnEnter() override {
        // The results tasks clear this in StopPlay; the ending doesn't use that, so it clears the
        // flag itself.
        GameManager::Me->IsInGameplayMode = false;
        UIFinalOutroStoryScreen::Me->InitializeStory();
    }
};

}  // namespace

// These strings must match the graph's names for the tasks.
void AddMenuTasks() {
    Types::Add<MainStateMainMenu>("MainStateMainMenu");
    Types::Add<MainStateChooseGameMode>("MainStateChooseGameMode");
    Types::Add<MainStateChooseMaleOrFemale>("MainStateChooseMaleOrFemale");
    Types::Add<MainStateDifficultySelection>("MainStateDifficultySelection");
    Types::Add<MainStateWorldSelection>("MainStateWorldSelection");
    Types::Add<MainStateLevelSelection>("MainStateLevelSelection");
    Types::Add<MainStateStory>("MainStateStory");
    Types::Add<MainStateOutroStory>("MainStateOutroStory");
}

}  // namespace tarvock
