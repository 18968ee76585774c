#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/PointerTarget.h"

namespace tarvock {

/// A control: it can hold the focus, and is worked by a click or by submitting. It gives the `Image` of its object
/// one of four looks; one that is left out falls back on the image's own sprite.
class Selectable : public PointerTarget {
public:
    bool interactable = true;
    /// Whether keyboard and gamepad can reach it.
    bool focusable = true;
    /// Cancelling works this control too, wherever the focus is.
    bool cancel = false;
    Sprite focused;
    Sprite pressed;
    Sprite disabled;

    static void Describe(Type<Selectable>& type);

    /// Does what the control is for, if it is switched on and interactable.
    void Submit();
    /// It has the focus, and the player is not using touch, which needs none.
    bool ShowsFocus() const;

    void OnPointerEnter() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { isHeld = false; }
    void OnPointerCancel() override { isHeld = false; }
    void OnPointerClick(const PointerEvent&) override { Submit(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    Phase LatePhase() const override { return Phase::LateLast; }

    virtual const Sprite& Look() const;

private:
    virtual void Work() = 0;

    Ref<Image> image;
    Sprite normal;
    const Sprite* shownLook = &normal;
    bool isHeld = false;
};

}  // namespace tarvock
