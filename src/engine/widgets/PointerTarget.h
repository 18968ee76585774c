#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

/// Of the left mouse button or a finger.
struct PointerEvent {
    /// On the canvas.
    Vec2 position;
    /// Since the last frame.
    Vec2 motion;
};

/// Makes its object something that the mouse and fingers can reach. Every target on an object is told.
class PointerTarget : public Component {
public:
    /// A pointer has come over the object or anything below it, or has left.
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// In every frame until the pointer that went down here is lifted, wherever it is.
    virtual void OnPointerDrag(const PointerEvent& /*event*/) {}
    /// The pointer that went down here is lifted, wherever it is.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, if the pointer is still over the object.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    /// In place of `OnPointerUp`: the press has turned into the drag of something above.
    virtual void OnPointerCancel() {}

    /// In every frame in which a pointer is down over the object, wherever it went down.
    virtual void OnPointerOver() {}
    /// Goes to the nearest target that takes drags, from the one under the mouse upwards.
    virtual void OnWheel(float /*notches*/) {}

    /// Whether it keeps a pointer to itself, and takes over one that is dragged from something below it.
    virtual bool TakesDrags() const { return false; }
    /// The object that is told of pointers within this one's rectangle.
    virtual Ref<SceneObject> Receiver() const { return &Owner(); }
};

/// Visits the running targets of an object; a mistake in one is its own fault.
void ForEachTarget(const SceneObject& object, const auto& visit) {
    // By index: a target may add components.
    for (std::size_t index = 0; index < object.Components().size(); ++index) {
        auto* target = dynamic_cast<PointerTarget*>(object.Components()[index].get());
        if (target && target->IsRunning()) target->Guarded([&] { visit(*target); });
    }
}

}  // namespace tarvock
