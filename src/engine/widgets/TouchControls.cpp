#include "engine/widgets/TouchControls.h"

#include "engine/data/Type.h"
#include "engine/input/InputSystem.h"
#include "engine/widgets/Layout.h"

namespace tarvock {
namespace {

/// As shares of the stick's radius.
constexpr float kDeadZone = 0.2f;
constexpr float kKnobTravel = 0.6f;
/// The sines of the angles at which an axis begins to count. Up and down are the harder to reach, since a thumb that
/// means to run drifts.
constexpr Vec2 kLeastLean{0.38f, 0.55f};

}  // namespace

void TouchButton::Describe(Type<TouchButton>& type) {
    type.Field("action", &TouchButton::action);
    type.Field("amount", &TouchButton::amount);
    type.Field("heldColor", &TouchButton::heldColor);
}

void TouchButton::OnPointerOver() {
    Use<InputSystem>().Touch(action, amount);
    isHeld = true;
}

void TouchButton::OnLateFrame() {
    const Color tint = std::exchange(isHeld, false) ? heldColor : kWhite;
    if (image) image->color = tint.WithAlpha(image->color.a);
}

void TouchStick::Describe(Type<TouchStick>& type) {
    type.Field("horizontal", &TouchStick::horizontal);
    type.Field("vertical", &TouchStick::vertical);
    type.Field("knob", &TouchStick::knob);
}

void TouchStick::OnPointerDrag(const PointerEvent& event) {
    const Rect bounds = FrameOf(Owner()).Bounds();
    const float radius = bounds.HalfSize().x;
    const Vec2 offset = event.position - bounds.Centre();
    MoveKnob(MoveTowards({}, offset, radius * kKnobTravel));
    if (offset.Length() < radius * kDeadZone) return;
    const Vec2 lean = offset.Normalized();
    if (std::abs(lean.x) > kLeastLean.x) Use<InputSystem>().Touch(horizontal, Sign(lean.x));
    if (std::abs(lean.y) > kLeastLean.y) Use<InputSystem>().Touch(vertical, Sign(lean.y));
}

void TouchStick::MoveKnob(Vec2 offset) const {
    if (knob) knob->SetLocalPosition(offset);
}

}  // namespace tarvock
