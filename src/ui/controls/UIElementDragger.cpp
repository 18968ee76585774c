/*
 * Lets the player move the on-screen controls, and serves the popups around that.
 * `UIElementDragger` follows the pointer while the HUD is in its customizing mode, and remembers
 * the designed place for a reset. The popup helper passes its buttons on to `UIGameHUD`, which
 * saves, resets and restores layouts. Two smaller classes disable a level object's collider while
 * the layout choice is up, and switch the tabs of the desktop's help.
 */
#include "ui/controls/UIElementDragger.h"

#include "engine/physics/Collider.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {
namespace {

/// Halves go to the even neighbour.
float RoundToEven(float value) {
    // `nearbyint` follows the current rounding mode, which by default sends 2.5 to 2 and 3.5 to 4;
    // `std::round` would give 3 and 4.
    return std::nearbyint(value);
}

}  // namespace

void UIElementDragger::Describe(Type<UIElementDragger>& type) {
    type.Property("position", &UIElementDragger::GetPosition);
    type.Property("IsDirty", &UIElementDragger::IsDirty);
    type.Operation("SetPosition", &UIElementDragger::SetPosition);
    type.Operation("ResetToStartPos", &UIElementDragger::ResetToStartPos);
}

void UIElementDragger::OnStart() {
    dirty = dragging = false;
    touchOffset = {};
    // Does nothing if `SetPosition` came before the start, so a restored position isn't mistaken
    // for the designed one.
    SetStartPos();
}

void UIElementDragger::SetStartPos() {
    // `exchange` sets the flag and returns its old value, so only the first call gets past this
    // line.
    if (std::exchange(startPosSet, true)) return;
    startPos = Owner().LocalPosition();
}

Vec2 UIElementDragger::GetPosition() const {
    const Vec2 position = Owner().LocalPosition();
    return {RoundToEven(position.x), RoundToEven(position.y)};
}

void UIElementDragger::SetPosition(Vec2 position) {
    if (position.IsZero()) return;
    // The designed place must be noted before the control moves, or a reset would lead back to the
    // moved position.
    SetStartPos();
    Owner().SetLocalPosition(position);
}

void UIElementDragger::ResetToStartPos() {
    // With no remembered place `startPos` means nothing, and the control stays where it is.
    if (!startPosSet) return;
    Owner().SetLocalPosition(startPos);
    dirty = dragging = false;
    touchOffset = {};
}

void UIElementDragger::OnPointerDown(const PointerEvent& event) {
    if (!UIGameHUD::Me || !UIGameHUD::Me->IsCustomizeControlsMode()) return;
    // A press alone counts as a change, even if no drag follows. Letting go leaves `dirty` set; a
    // reset clears it.
    dirty = dragging = true;
    // Keeps the control from jumping to the finger. With the control at (100, 50) and a press at
    // (110, 60) the offset is (-10, -10), so a drag to (200, 100) puts it at (190, 90).
    touchOffset = Owner().LocalPosition() - event.position;
}

void UIElementDragger::OnPointerDrag(const PointerEvent& event) {
    if (dragging) Owner().SetLocalPosition(event.position + touchOffset);
}

void UIElementDragger::OnPointerUp(const PointerEvent&) {
    dragging = false;
    touchOffset = {};
}

void UICustomizeControlsPopupHelper::Describe(Type<UICustomizeControlsPopupHelper>& type) {
    type.Field("ControlLayoutButtonText", &UICustomizeControlsPopupHelper::ControlLayoutButtonText);
    type.Operation("OnDoneButtonClicked", &UICustomizeControlsPopupHelper::OnDoneButtonClicked);
    type.Operation("OnResetButtonClicked", &UICustomizeControlsPopupHelper::OnResetButtonClicked);
    type.Operation("OnControlLayoutChangeButtonClicked",
                   &UICustomizeControlsPopupHelper::OnControlLayoutChangeButtonClicked);
}

void UICustomizeControlsPopupHelper::Initialize() const {
    if (ControlLayoutButtonText) UIGameHUD::SetControlLayoutButtonText(ControlLayoutButtonText);
}

void UICustomizeControlsPopupHelper::OnDoneButtonClicked() const {
    UIGameHUD::Me->SaveCurrentControlLayout();
    UIGameHUD::Me->ShowGamePausePopup(true);
}

void UICustomizeControlsPopupHelper::OnResetButtonClicked() const {
    UIGameHUD::Me->ResetCurrentControlLayout();
}

void UICustomizeControlsPopupHelper::OnControlLayoutChangeButtonClicked() const {
    UIGameHUD& hud = *UIGameHUD::Me;
    // The moves are saved before the layout button is handled and the layout is restored after it,
    // because both calls work on whichever layout is current. The callback runs `Initialize` again
    // to refresh the button's label.
    hud.SaveCurrentControlLayout();
    UIGameHUD::ControlLayoutButtonClicked([this] { Initialize(); });
    hud.RestoreCurrentControlLayout();
}

void HideIfControlPopupIsVisible::Describe(Type<HideIfControlPopupIsVisible>&) {}

void HideIfControlPopupIsVisible::OnStart() {
    collider = GetComponent<Collider>();
    timer = 0;
}

void HideIfControlPopupIsVisible::OnFrame() {
    // The timer starts at 0, so the first frame with a positive delta checks at once, and later
    // checks wait for a second to run out.
    timer -= Time::RealDelta();
    if (timer >= 0) return;
    timer = 1;
    if (!UIGameHUD::Me || !collider) return;
    const bool enabled = !UIGameHUD::Me->IsChooseControlLayoutPopupShown();
    if (collider->IsEnabled() != enabled) collider->SetEnabled(enabled);
}

void UIStandaloneControlsPopup::Describe(Type<UIStandaloneControlsPopup>& type) {
    type.Base<UIScreenBase>();
    type.Field("KeyboardToggle", &UIStandaloneControlsPopup::KeyboardToggle);
    type.Field("GamepadToggle", &UIStandaloneControlsPopup::GamepadToggle);
    type.Field("KeyboardTab", &UIStandaloneControlsPopup::KeyboardTab);
    type.Field("GamepadTab", &UIStandaloneControlsPopup::GamepadTab);
    type.Operation("Initialize", &UIStandaloneControlsPopup::Initialize);
    type.Operation("OnCancelClicked", &UIStandaloneControlsPopup::OnCancelClicked);
    type.Operation("ClosePopup", &UIStandaloneControlsPopup::ClosePopup);
}

void UIStandaloneControlsPopup::Initialize() {
    for (Toggle* toggle : {KeyboardToggle.Get(), GamepadToggle.Get()}) {
        // Clears what an earlier `Initialize` added, or the listeners would pile up with each
        // call.
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener([this, toggle] {
            // Only the toggle that goes on refreshes the tabs, so the one going off causes no
            // second refresh.
            if (toggle->IsOn()) OnTabSelectionChanged();
        });
    }
    KeyboardToggle->SetOn(true);
    // Called outright, because a keyboard toggle that was already on may report no change.
    OnTabSelectionChanged();
}

void UIStandaloneControlsPopup::OnTabSelectionChanged() const {
    KeyboardTab->SetActive(KeyboardToggle->IsOn());
    GamepadTab->SetActive(GamepadToggle->IsOn());
}

}  // namespace tarvock
