/*
 * Turns the state of the pointers into calls on the targets of objects. For a pointer, `Route`
 * first updates what is hovered, then ends an old press, starts a new one and drags, so that each
 * step sees the result of the one before. A press stays with its object wherever the pointer goes,
 * unless an ancestor takes it over as a drag.
 */
#include "engine/widgets/PointerRouter.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Layout.h"

namespace tarvock {
namespace {

/// A press that wanders less than this is still a press.
constexpr float kDragDistance = 6;

void Tell(Ref<SceneObject> object, auto notice, const auto&... arguments) {
    if (object) ForEachTarget(*object, [&](PointerTarget& target) { (target.*notice)(arguments...); });
}

/// The object or its nearest ancestor that takes drags.
Ref<SceneObject> DraggedFrom(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        bool takesDrags = false;
        ForEachTarget(*object, [&](const PointerTarget& target) { takesDrags |= target.TakesDrags(); });
        if (takesDrags) break;
    }
    return object;
}

/// Tells `object` and its ancestors, but for those that `other` lies within too.
void TellUpTo(Ref<SceneObject> object, Ref<SceneObject> other, void (PointerTarget::*notice)()) {
    // When a pointer goes from a button to its sibling, the button hears the exit and the sibling
    // the enter, while their parent hears nothing.
    for (; object && !(other && IsWithin(*other, *object)); object = object->Parent()) Tell(object, notice);
}

}  // namespace

void PointerRouter::OnFrameBegin() {
    for (std::size_t index = 0; index < contacts.size(); ++index) {
        const Pointer& pointer = input.Pointers()[index];
        // A contact that is still down is routed even if its pointer is neither moved nor held, or
        // its lift would be missed.
        if (pointer.moved || pointer.held || contacts[index].isDown)
            Route(pointer, contacts[index], index == InputSystem::kMouse);
    }
    if (input.Wheel() != 0)
        Tell(DraggedFrom(contacts[InputSystem::kMouse].hovered), &PointerTarget::OnWheel, input.Wheel());
}

void PointerRouter::Route(const Pointer& pointer, Contact& contact, bool canHover) {
    const Vec2 last = std::exchange(contact.lastPosition, pointer.position);
    // A new press starts with no motion, as a finger may land far from its last place.
    const PointerEvent event{pointer.position, pointer.pressed ? Vec2{} : pointer.position - last};
    // Must come before `Lift`, which compares the pressed object with the hovered one to decide on
    // a click.
    Hover(contact, Canvas::TargetAt(pointer.position));

    if (contact.isDown && (pointer.pressed || !pointer.held)) Lift(contact, event);
    if (pointer.pressed) {
        contact = {contact.hovered, contact.hovered, pointer.position, pointer.position, true};
        Tell(contact.pressed, &PointerTarget::OnPointerDown, event);
    }
    if (contact.isDown) {
        Drag(contact, event);
    } else if (!canHover) {
        // A lifted finger is over nothing.
        Hover(contact, nullptr);
    }
}

void PointerRouter::Hover(Contact& contact, Ref<SceneObject> object) {
    const Ref<SceneObject> left = std::exchange(contact.hovered, object);
    TellUpTo(left, object, &PointerTarget::OnPointerExit);
    TellUpTo(object, left, &PointerTarget::OnPointerEnter);
}

void PointerRouter::Drag(Contact& contact, const PointerEvent& event) {
    const Ref<SceneObject> dragged = DraggedFrom(contact.pressed);
    // Measured from the press: a move by (4, 4) is about 5.7 and stays a press, while (5, 5) is
    // about 7.1 and goes to the ancestor.
    if (dragged && dragged != contact.pressed && Distance(contact.pressPosition, event.position) > kDragDistance) {
        Tell(std::exchange(contact.pressed, dragged), &PointerTarget::OnPointerCancel);
        Tell(dragged, &PointerTarget::OnPointerDown, event);
    }
    Tell(contact.pressed, &PointerTarget::OnPointerDrag, event);
    if (!dragged) Tell(contact.hovered, &PointerTarget::OnPointerOver);
}

void PointerRouter::Lift(Contact& contact, const PointerEvent& event) {
    contact.isDown = false;
    const Ref<SceneObject> pressed = std::exchange(contact.pressed, nullptr);
    Tell(pressed, &PointerTarget::OnPointerUp, event);
    if (pressed == contact.hovered) Tell(pressed, &PointerTarget::OnPointerClick, event);
}

}  // namespace tarvock
