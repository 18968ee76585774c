#include "ui/UITypes.h"

#include "engine/data/Type.h"
#include "ui/UIManager.h"
#include "ui/UIMessagePopupBar.h"
#include "ui/flow/FlowTasks.h"
#include "ui/flow/StateManager.h"
#include "ui/hud/FloatingTexts.h"
#include "ui/hud/UIGameHUD.h"
#include "ui/hud/UIGameHUDInput.h"
#include "ui/hud/UIHealthBar.h"
#include "ui/menu/MainMenuPlayerDemo.h"
#include "ui/widgets/QuenmarCustomButton.h"

namespace tarvock {

void AddUITypes() {
    Types::Add<MainMenuPlayerDemo>("MainMenuPlayerDemo");
    Types::Add<MainMenuPlayerDemoCircleCollider>("MainMenuPlayerDemoCircleCollider");
    Types::Add<UIManager>("UIManager");
    Types::Add<UIMessagePopupBar>("UIMessagePopupBar");
    Types::Add<QuenmarCustomButton>("QuenmarCustomButton");

    Types::Add<UIGameHUD>("UIGameHUD");
    Types::Add<UIGameHUDInput>("UIGameHUDInput");
    Types::Add<UIHealthBar>("UIHealthBar");
    Types::Add<HealthBar>("HealthBar");
    Types::Add<CoinText>("CoinText");
    Types::Add<DamageText>("DamageText");

    Types::Add<StateManager>("StateManager");
    AddLoadingTasks();
    AddPlayTasks();
    AddLevelEndTasks();
}

}  // namespace tarvock
