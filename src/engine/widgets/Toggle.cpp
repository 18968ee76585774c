/*
 * Keeps an on/off state and its mark in step, and clears the rest of a group when one toggle goes
 * on. A click arrives through `Submit` and `Work` at `SetOn`.
 */
#include "engine/widgets/Toggle.h"

#include "engine/data/Type.h"

namespace tarvock {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>();
    type.Field("isOn", &Toggle::isOn);
    type.Field("chosen", &Toggle::chosen);
    type.Field("mark", &Toggle::mark);
    type.Field("onValueChanged", &Toggle::onValueChanged);
    type.Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn, on) == on) return;
    if (mark) mark->SetActive(on);
    if (const Ref<ToggleGroup> group = GetComponentInParent<ToggleGroup>(); group && on) {
        for (const Ref<Toggle>& other : group->Owner().GetComponentsInChildren<Toggle>()) {
            // Toggles that answer to another group, such as a nested one, are left alone. Passing
            // false keeps the call from searching the group again.
            if (other != this && other->GetComponentInParent<ToggleGroup>() == group) other->SetOn(false);
        }
    }
    onValueChanged.Invoke();
}

void Toggle::OnCreate() {
    Selectable::OnCreate();
    if (mark) mark->SetActive(isOn);
}

const Sprite& Toggle::Look() const {
    return isOn && chosen && !(focused && ShowsFocus()) ? chosen : Selectable::Look();
}

void Toggle::Work() {
    // In a group this is true even when already on, so `SetOn` returns early.
    SetOn(!isOn || GetComponentInParent<ToggleGroup>());
}

}  // namespace tarvock
