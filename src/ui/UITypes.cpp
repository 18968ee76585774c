/*
 * Registers the interface's types with `Types`, from the manager and its widgets through the shop,
 * menus and HUD to the state manager, and then lets the flow's tasks add themselves through
 * functions of their own. The string beside a type is the name that it goes by, and it doesn't
 * follow a renamed class. `Types::Add` is a template over the class itself, so a new entry needs
 * its header among the includes above.
 */
#include "ui/UITypes.h"

#include "engine/data/Type.h"
#include "ui/UIManager.h"
#include "ui/UIMessagePopupBar.h"
#include "ui/controls/UIElementDragger.h"
#include "ui/flow/FlowTasks.h"
#include "ui/flow/StateManager.h"
#include "ui/hud/FloatingTexts.h"
#include "ui/hud/UIEndlessModeLevelEndPopup.h"
#include "ui/hud/UIGameHUD.h"
#include "ui/hud/UIGameHUDInput.h"
#include "ui/hud/UIHealthBar.h"
#include "ui/menu/MainMenuPlayerDemo.h"
#include "ui/menu/UIChoices.h"
#include "ui/menu/UIMainMenu.h"
#include "ui/menu/UISelection.h"
#include "ui/options/UIOptions.h"
#include "ui/shop/UICustomizeCharacter.h"
#include "ui/shop/UIShop.h"
#include "ui/story/UIStoryScreens.h"
#include "ui/widgets/QuenmarCustomButton.h"
#include "ui/widgets/Widgets.h"

namespace tarvock {

void AddUITypes() {
    Types::Add<MainMenuPlayerDemo>("MainMenuPlayerDemo");
    Types::Add<MainMenuPlayerDemoCircleCollider>("MainMenuPlayerDemoCircleCollider");
    // These names are not the ones that `UIManager` searches for: it finds panels by the name of
    // the child object, and then takes whatever `UIScreenBase` component the child carries.
    Types::Add<UIManager>("UIManager");
    Types::Add<UIMessagePopupBar>("UIMessagePopupBar");
    Types::Add<QuenmarCustomButton>("QuenmarCustomButton");
    Types::Add<QuenmarCustomToggle>("QuenmarCustomToggle");
    Types::Add<ButtonSFX>("ButtonSFX");
    Types::Add<ReplaceTextVariables>("ReplaceTextVariables");
    Types::Add<UIPingPongCanvasAlpha>("UIPingPongCanvasAlpha");
    Types::Add<ScrollRectAutoScrollToSelection>("ScrollRectAutoScrollToSelection");

    // `UIScreenBase` has no entry of its own. It is abstract, and a derived class names it as its
    // base in `Describe`.
    Types::Add<UIShop>("UIShop");
    Types::Add<UIShopItemPopup>("UIShopItemPopup");
    Types::Add<UICustomizeCharacter>("UICustomizeCharacter");
    Types::Add<UIOptions>("UIOptions");
    Types::Add<UIEndlessModeLevelEndPopup>("UIEndlessModeLevelEndPopup");
    // This popup, the dragger, the popup helper and `HideIfControlPopupIsVisible` share the header
    // `UIElementDragger.h`.
    Types::Add<UIStandaloneControlsPopup>("UIStandaloneControlsPopup");
    Types::Add<UIElementDragger>("UIElementDragger");
    Types::Add<UICustomizeControlsPopupHelper>("UICustomizeControlsPopupHelper");
    Types::Add<HideIfControlPopupIsVisible>("HideIfControlPopupIsVisible");

    Types::Add<UIMainMenu>("UIMainMenu");
    Types::Add<UIStandaloneQuitPopup>("UIStandaloneQuitPopup");
    Types::Add<UIChooseGameMode>("UIChooseGameMode");
    Types::Add<UIChooseMaleOrFemale>("UIChooseMaleOrFemale");
    Types::Add<UIDifficultySelection>("UIDifficultySelection");
    Types::Add<UIWorldSelection>("UIWorldSelection");
    Types::Add<UILevelSelection>("UILevelSelection");
    Types::Add<UIStoryScreen>("UIStoryScreen");
    Types::Add<UIFinalOutroStoryScreen>("UIFinalOutroStoryScreen");
    Types::Add<IntroStoryPlayerChooser>("IntroStoryPlayerChooser");

    Types::Add<UIGameHUD>("UIGameHUD");
    Types::Add<UIGameHUDInput>("UIGameHUDInput");
    Types::Add<UIHealthBar>("UIHealthBar");
    Types::Add<HealthBar>("HealthBar");
    Types::Add<CoinText>("CoinText");
    Types::Add<DamageText>("DamageText");

    Types::Add<StateManager>("StateManager");
    // Tasks are not listed one by one here, so a new one belongs in the function for its group.
    AddLoadingTasks();
    AddPlayTasks();
    AddLevelEndTasks();
    AddMenuTasks();
    AddScreenTasks();
}

}  // namespace tarvock
