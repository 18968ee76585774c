#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/PointerTarget.h"
#include "engine/widgets/Toggle.h"
#include "ui/UIScreenBase.h"

namespace tarvock {

class Collider;

/// On an on-screen control that the player may move while customizing the layout. A position is where the control
/// stands from its anchor, so that it keeps its place when the screen's shape changes.
class UIElementDragger final : public PointerTarget {
public:
    static void Describe(Type<UIElementDragger>& type);

    /// To whole pixels, halves going to the even one.
    Vec2 GetPosition() const;
    /// (0, 0) is no position, and changes nothing.
    void SetPosition(Vec2 position);
    void ResetToStartPos();
    /// Remembers the designed place, once.
    void SetStartPos();
    bool IsDirty() const { return dirty; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override;

private:
    void OnStart() override;

    Vec2 startPos;
    bool dirty = false;
    bool dragging = false;
    Vec2 touchOffset;
    bool startPosSet = false;
};

/// On the popup in which the controls are moved: its buttons.
class UICustomizeControlsPopupHelper final : public Component {
public:
    Ref<Label> ControlLayoutButtonText;

    static void Describe(Type<UICustomizeControlsPopupHelper>& type);

    void Initialize() const;
    void OnDoneButtonClicked() const;
    void OnResetButtonClicked() const;
    void OnControlLayoutChangeButtonClicked() const;
};

/// Keeps a level object from reacting while the choice of layouts is up, checking once a second.
class HideIfControlPopupIsVisible final : public Component {
public:
    static void Describe(Type<HideIfControlPopupIsVisible>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Collider> collider;
    float timer = 0;
};

/// The desktop's help: the keys and the gamepad's buttons, on two tabs.
class UIStandaloneControlsPopup final : public UIScreenBase {
public:
    static inline Ref<UIStandaloneControlsPopup> Me;

    Ref<Toggle> KeyboardToggle;
    Ref<Toggle> GamepadToggle;
    Ref<SceneObject> KeyboardTab;
    Ref<SceneObject> GamepadTab;

    static void Describe(Type<UIStandaloneControlsPopup>& type);
    void OnRegistered() override { Me = this; }

    void Initialize();
    void OnTabSelectionChanged() const;
    void OnCancelClicked() { ClosePopup(); }
    void ClosePopup() { ShowPanel(Owner(), false); }
};

}  // namespace tarvock
