#pragma once

#include "engine/data/EventList.h"
#include "engine/widgets/Selectable.h"

namespace tarvock {

/// Of the toggles below this, only one is on at a time, and the player cannot turn that one off.
class ToggleGroup final : public Component {};

/// A control that is on or off.
class Toggle : public Selectable {
public:
    /// Its look while it is on.
    Sprite chosen;
    /// Shown while it is on.
    Ref<SceneObject> mark;
    EventList onValueChanged;

    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    /// On a change, the rest of its group goes off first, and then `onValueChanged` is raised.
    void SetOn(bool on);

protected:
    void OnCreate() override;
    const Sprite& Look() const override;
    void Work() override;

private:
    bool isOn = false;
};

}  // namespace tarvock
