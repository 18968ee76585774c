#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/PointerTarget.h"

namespace tarvock {

/// Holds an input action while a finger is on it. A finger may slide from one to the next.
class TouchButton final : public PointerTarget {
public:
    std::string action;
    /// -1 for the negative end of an axis.
    float amount = 1;
    /// Tints the object's `Image` while it is held.
    Color heldColor{1, 0.8f, 0.3f};

    static void Describe(Type<TouchButton>& type);
    void OnPointerOver() override;

private:
    void OnCreate() override { image = GetComponent<Image>(); }
    void OnLateFrame() override;

    Ref<Image> image;
    bool isHeld = false;
};

/// Pushes two axes in one of eight directions, by where the finger that came down on it is from its centre.
class TouchStick final : public PointerTarget {
public:
    std::string horizontal;
    std::string vertical;
    /// A child that follows the finger.
    Ref<SceneObject> knob;

    static void Describe(Type<TouchStick>& type);
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { MoveKnob({}); }
    bool TakesDrags() const override { return true; }

private:
    void OnEnable() override { MoveKnob({}); }
    void MoveKnob(Vec2 offset) const;
};

/// On a child of a control: a larger rectangle in which touches count as the control's. Its `Image` shows it.
class TouchRegion final : public PointerTarget {
public:
    void SetVisible(bool visible) const { GetComponent<Image>()->SetEnabled(visible); }
    Ref<SceneObject> Receiver() const override { return Owner().Parent(); }
};

}  // namespace tarvock
