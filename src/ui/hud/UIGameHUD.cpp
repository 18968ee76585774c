/*
 * Finds the HUD's widgets, resets them for a level and manages the slots of picked-up items.
 * OnRegistered does the lookup once, and the other methods rely on the references it stores.
 * Initialize then starts from HideAll and builds the level's opening state on top of it. An item
 * slot's state lives in two places, its object's active flag and the pickedItems map, and the two
 * change together.
 */
#include "ui/hud/UIGameHUD.h"

#include "core/Utils.h"
#include "ui/hud/UIHealthBar.h"

namespace tarvock {

void UIGameHUD::Describe(Type<UIGameHUD>& type) {
    type.Base<UIScreenBase>();
    type.Property("messageState", [](const UIGameHUD& hud) { return hud.banner.State(); });
    type.Property(
        "QueueChooseControlLayoutPopup", [](const UIGameHUD& hud) { return hud.QueueChooseControlLayoutPopup; },
        [](UIGameHUD& hud, bool queue) { hud.QueueChooseControlLayoutPopup = queue; });
    type.Operation("ShowChooseControlLayoutPopup", &UIGameHUD::ShowChooseControlLayoutPopup);
    type.Operation("OnPausePopupCustomizeControlsButtonClicked",
                   &UIGameHUD::OnPausePopupCustomizeControlsButtonClicked);
    type.Operation("ShowMessageText", &UIGameHUD::ShowMessageText);
    type.Operation("ShowBossHealthBar", &UIGameHUD::ShowBossHealthBar);
    type.Operation("CoinDoublerButtonHandler", &UIGameHUD::CoinDoublerButtonHandler);
    type.Operation("OnRateButtonClicked", &UIGameHUD::OnRateButtonClicked);
    type.Operation("OnCameraPopupShareClicked", &UIGameHUD::OnCameraPopupShareClicked);
}

// The order matters: the containers are found before the labels inside them, and the item slots
// are collected before ResetAllPickedItems walks over them.
void UIGameHUD::OnRegistered() {
    Me = this;
    StatsContainer = GetChildObject("StatsContainer");
    GamePausePopup = GetChildObject("GamePause");
    GameOverPopup = GetChildObject("GameOver");
    CameraPopup = GetChildObject("CameraPopup");
    PauseButton = GetChildObject("PauseButton");
    CameraButton = GetChildObject("CameraButton");

    ZezizCountText = Utils::FindChildComponent<Label>(StatsContainer, "ZezizCountText");
    CoinCountText = Utils::FindChildComponent<Label>(StatsContainer, "CoinCountText");
    TreasureChestCountText = Utils::FindChildComponent<Label>(StatsContainer, "TreasureChestCountText");
    RegularChestCountText = Utils::FindChildComponent<Label>(StatsContainer, "RegularChestCountText");
    PlayerLivesCountText = Utils::FindChildComponent<Label>(StatsContainer, "PlayerLivesCountText");
    PlayerHealth = Utils::FindChildComponent<UIHealthBar>(StatsContainer, "HealthBar");
    BossHealth = Utils::FindChildComponent<HealthBar>(&Owner(), "BossHealthBar");
    BossHealth->Initialize();

    const Ref<SceneObject> strip = GetChildObject("Message");
    banner.Initialize(*strip, Utils::FindChildComponent<Label>(strip, "MessageText"));
    pickableItems = GetChildObject("PickableItems")->GetComponentsInChildren<Image>();
    ResetAllPickedItems();
    FindControlWidgets();
}

// HideAll must come first, or it would undo what the later steps switch on.
void UIGameHUD::Initialize() {
    HideAll();
    RefreshControlsLayout();
    RestoreCurrentControlLayout();
    PreparePanels();
    ShowBossHealthBar(false);
    ShowStats(true);
}

void UIGameHUD::UnloadLevel() const {
    ShowBossHealthBar(false);
    // The next boss begins with a full bar.
    BossHealth->Initialize();
}

void UIGameHUD::HideAll() {
    // A screenshot still waiting to be taken would otherwise open the camera popup over whatever
    // is shown next.
    screenshotRoutine.Stop();
    for (SceneObject* panel : {GamePausePopup, GameOverPopup, CameraPopup, ChooseControlLayoutPopup,
                               CustomizeControlLayoutPopup, ControlButtons}) {
        if (panel) panel->SetActive(false);
    }
    ShowHUDButtons(false);
}

// Hiding works on any platform, while showing has an effect just on a mobile device.
void UIGameHUD::ShowHUDButtons(bool show) const {
    for (SceneObject* button : {PauseButton, CameraButton}) button->SetActive(show && Utils::IsMobileDevice());
}

// A slot is free when its object is inactive. With A and B in slots 0 and 1, hiding A frees slot
// 0, and the next new item C lands there.
void UIGameHUD::ShowHidePickedItem(bool show, const std::string& itemId, const Sprite& sprite) {
    if (!show) {
        // The extracted entry is empty for an unknown id, so hiding an item that has no slot does
        // nothing.
        if (const auto entry = pickedItems.extract(itemId)) entry.mapped()->Owner().SetActive(false);
        return;
    }
    // An id already shown keeps its slot and its first picture, even if another sprite is passed.
    if (pickedItems.contains(itemId) || !sprite) return;
    const auto isFree = [](const Image* slot) { return !slot->Owner().IsActiveSelf(); };
    const auto slot = std::ranges::find_if(pickableItems, isFree);
    // With no free slot the id is not recorded, so hiding it later is harmless.
    if (slot == pickableItems.end()) {
        return Utils::ShowDebugError(fmt::format("Can't pick up more than {} items.", pickableItems.size()));
    }
    (*slot)->sprite = sprite;
    (*slot)->Owner().SetActive(true);
    pickedItems[itemId] = *slot;
}

void UIGameHUD::ResetAllPickedItems() {
    for (const Ref<Image>& slot : pickableItems) slot->Owner().SetActive(false);
    pickedItems.clear();
}

}  // namespace tarvock
