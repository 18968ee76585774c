#pragma once

#include "engine/input/InputSystem.h"
#include "engine/widgets/PointerTarget.h"

namespace tarvock {

/// Tells the widgets what the mouse and each finger do, at the start of a frame.
class PointerRouter final : public Service {
private:
    struct Contact {
        Ref<SceneObject> hovered;
        Ref<SceneObject> pressed;
        Vec2 pressPosition;
        Vec2 lastPosition;
        bool isDown = false;
    };

    void OnFrameBegin() override;
    void Route(const Pointer& pointer, Contact& contact, bool canHover);
    static void Hover(Contact& contact, Ref<SceneObject> object);
    static void Drag(Contact& contact, const PointerEvent& event);
    static void Lift(Contact& contact, const PointerEvent& event);

    /// Asked for first, so that it takes its turn before this does.
    InputSystem& input = Use<InputSystem>();
    std::array<Contact, InputSystem::kPointerCount> contacts;
};

}  // namespace tarvock
