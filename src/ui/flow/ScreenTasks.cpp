/*
 * Opens the shop, the preparation for a level, the options and the editor of the touch controls.
 * Each task switches the screen on entry and then initializes the object behind it. None calls
 * EndAction, so the player stays there until the graph moves on.
 */
#include "core/C.h"
#include "core/GameManager.h"
#include "core/sound/MusicManager.h"
#include "engine/data/Type.h"
#include "engine/graph/Node.h"
#include "engine/scene/Engine.h"
#include "services/PlatformManager.h"
#include "ui/UIManager.h"
#include "ui/flow/FlowTasks.h"
#include "ui/hud/UIGameHUD.h"
#include "ui/options/UIOptions.h"
#include "ui/shop/UICustomizeCharacter.h"
#include "ui/shop/UIShop.h"

namespace tarvock {
namespace {

/// The shop, on the tab of its field. Straight after a level it may ask for a rating.
class MainStateShop final : public Task {
public:
    // Lets the graph open the shop on different tabs with the same task.
    static void Describe(Type<MainStateShop>& type) { type.Field("selectTabIndex", &MainStateShop::selectTabIndex); }

private:
    void OnEnter() override {
        UIManager::Me->SwitchScreen(C::UI_SHOP);
        UIShop::Me->Initialize(selectTabIndex);
        PlatformManager& platform = *PlatformManager::Me;
        // Hides the banner that MainStateLevelEnded may have left up.
        if (platform.showBannerAdAtLevelEnd) platform.ShowBanner(false);
        const GameManager& game = *GameManager::Me;
        // Anything below is only for a visit after a finished level.
        if (game.GameStatus != GameManager::GamePlayStatus::Ended) return;
        const int level = game.CurrentLevelNumber;
        const bool isAndroid = Engine::Get().GetDevice().platform == Platform::Android;
        // With ratingPopupMinLevel at 5, levels 5, 10 and 15 ask for a rating, and on Android
        // level 1 does too. The setting is a divisor, so it must not be zero.
        if ((isAndroid && level == 1) || level % platform.ratingPopupMinLevel == 0) {
            LogError("Rating popup modulus operation succeeded. Current Level: {}, Rating min level: {}", level,
                     platform.ratingPopupMinLevel);
            platform.ShowRatingPopup();
        }
    }

    int selectTabIndex = 0;
};

/// What the hero takes into the level.
class MainStateStartGame final : public Task {
    void OnEnter() override {
        UIManager::Me->SwitchScreen(C::UI_START_GAME);
        UICustomizeCharacter::Me->Initialize();
        // Only picks the music; MainStateTransitionToGamePlay starts it once the level is loaded.
        MusicManager::Me->SetRandomGameplayMusic();
    }
};

class MainStateOptions final : public Task {
    void OnEnter() override {
        UIManager::Me->SwitchScreen(C::UI_OPTIONS);
        UIOptions::Me->Initialize();
    }
};

/// The editor of the on-screen controls' places, over the HUD without its counters.
class MainStateCustomizeControlsLayout final : public Task {
    void OnEnter() override {
        UIManager::Me->SwitchScreen(C::UI_GAMEHUD);
        // Comes first, so that the next two calls change a HUD already set up. The popup switches
        // the control buttons on itself.
        UIGameHUD::Me->Initialize();
        UIGameHUD::Me->ShowStats(false);
        UIGameHUD::Me->ShowCustomizeControlLayoutPopup(true);
    }
};

}  // namespace

void AddScreenTasks() {
    Types::Add<MainStateShop>("MainStateShop");
    Types::Add<MainStateStartGame>("MainStateStartGame");
    Types::Add<MainStateOptions>("MainStateOptions");
    Types::Add<MainStateCustomizeControlsLayout>("MainStateCustomizeControlsLayout");
}

}  // namespace tarvock
