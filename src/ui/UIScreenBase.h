#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

/// The base of every screen and popup.
class UIScreenBase : public Component {
public:
    /// The control that gets the focus when the screen is shown.
    Ref<SceneObject> DefaultButton;

    static void Describe(Type<UIScreenBase>& type);

    /// Sets the class's `Me`. A screen is hidden before it is ever created, so this comes long before `OnCreate`.
    virtual void OnRegistered() = 0;

    /// The registry has just switched the screen on.
    void Show();
    void Hide() { Owner().SetActive(false); }
    bool IsVisible() const { return Owner().IsActiveSelf(); }
    virtual void SelectDefaultButton();

    Ref<SceneObject> GetChildObject(std::string_view name) const;
};

/// Switches an object on or off that a screen's data may leave out.
void SetActiveIfPresent(SceneObject* object, bool active);
/// The same for the object of a control.
void SetActiveIfPresent(const Component* control, bool active);

/// Switches a popup or a panel on or off, and tells its animator, if it has one, through the parameter "Show".
void ShowPanel(SceneObject& panel, bool show);

}  // namespace tarvock
