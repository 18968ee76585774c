/*
 * Gives screens and popups their common behaviour: focus on showing, child lookup, and helpers
 * that switch objects on or off. `Show` activates nothing itself, so the object must be switched
 * on beforehand, as `UIManager` does.
 */
#include "ui/UIScreenBase.h"

#include "core/Utils.h"
#include "engine/animation/Animator.h"
#include "engine/data/Type.h"

namespace tarvock {

void UIScreenBase::Describe(Type<UIScreenBase>& type) {
    type.Field("DefaultButton", &UIScreenBase::DefaultButton);
    type.Operation("Hide", &UIScreenBase::Hide);
}

void UIScreenBase::Show() {
    // Virtual, so a screen may choose another control; the warning below still looks at
    // `DefaultButton` alone.
    SelectDefaultButton();
    if (!DefaultButton) LogWarning("Default button is null for screen: {}", Owner().name);
}

void UIScreenBase::SelectDefaultButton() {
    if (DefaultButton) Utils::SetUISelectedObject(DefaultButton);
}

Ref<SceneObject> UIScreenBase::GetChildObject(std::string_view name) const {
    return Utils::FindChildObject(&Owner(), name);
}

void SetActiveIfPresent(SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetActiveIfPresent(const Component* control, bool active) {
    if (control) control->Owner().SetActive(active);
}

void ShowPanel(SceneObject& panel, bool show) {
    panel.SetActive(show);
    // Set after the activation, so a panel being shown is already on when its animator gets the
    // value.
    if (const auto animator = panel.GetComponent<Animator>()) animator->SetBool("Show", show);
}

}  // namespace tarvock
