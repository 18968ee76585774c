/*
 * Turns pointer events, focus and state flags into one of four sprites, and runs the control's
 * work when submitted. Entering or pressing offers the control to `Focus`; later in the frame
 * `OnLateFrame` asks `Look` for a sprite and writes it to the image. `OnCreate` has to come first,
 * since it saves the sprite that `Look` falls back on.
 */
#include "engine/widgets/Selectable.h"

#include "engine/data/Type.h"
#include "engine/scene/Roster.h"
#include "engine/widgets/Focus.h"

namespace tarvock {

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable);
    type.Field("focusable", &Selectable::focusable);
    type.Field("cancel", &Selectable::cancel);
    type.Field("focused", &Selectable::focused);
    type.Field("pressed", &Selectable::pressed);
    type.Field("disabled", &Selectable::disabled);
    type.Operation("Submit", &Selectable::Submit);
}

void Selectable::Submit() {
    if (IsRunning() && interactable) Work();
}

bool Selectable::ShowsFocus() const {
    return Use<Focus>().Selected() == this && Use<InputSystem>().LastDevice() != InputDevice::Touch;
}

void Selectable::OnPointerEnter() {
    Use<Focus>().Offer(*this);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    isHeld = true;
    Use<Focus>().Offer(*this);
}

void Selectable::OnCreate() {
    image = GetComponent<Image>();
    if (image) normal = image->sprite;
}

void Selectable::OnEnable() {
    Roster<Selectable>::Add(*this);
    Use<Focus>();
}

void Selectable::OnDisable() {
    Roster<Selectable>::Remove(*this);
    isHeld = false;
}

void Selectable::OnLateFrame() {
    // Only on a change, which leaves the image of a control without looks to whoever else sets it.
    const Sprite& look = Look();
    // Addresses are compared, not pictures. `shownLook` starts at `&normal`, so the image stays
    // untouched until `Look` first picks another field.
    if (std::exchange(shownLook, &look) != &look && image) image->sprite = look;
}

const Sprite& Selectable::Look() const {
    if (!interactable) return disabled ? disabled : normal;
    // Pressed beats focused, and a held submit key counts only while the focus shows.
    if (pressed && (isHeld || (ShowsFocus() && Use<InputSystem>().IsHeld(Focus::kSubmitAction)))) return pressed;
    return focused && ShowsFocus() ? focused : normal;
}

}  // namespace tarvock
