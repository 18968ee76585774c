/*
 * Works out where widgets lie, from the nearest canvas above down to the object. `FrameOf` climbs
 * by recursion and `FrameWithin` adds one level, so a caller that has the parent's frame saves the
 * climb. Scale and turn stay in a frame's `place`, while its `size` remains unscaled.
 */
#include "engine/widgets/Layout.h"

#include "engine/graphics/Screen.h"
#include "engine/widgets/Arrangements.h"
#include "engine/widgets/Canvas.h"

namespace tarvock {
namespace {

/// A widget is scaled and turned about its centre.
Frame Place(const SceneObject& object, Vec2 size, const Rect& cell, const Transform& own, const Transform& outer) {
    const Ref<Widget> widget = object.GetComponent<Widget>();
    const Vec2 centre = Align(size, cell, widget ? widget->anchor : Anchor::Center) + size / 2 + own.position;
    // For a size of (100, 20), a scale of 2, no turn and a centre of (50, 10), the corner is (-50,
    // -10).
    const Vec2 corner = centre - (size / 2 * own.scale).Rotated(own.rotation);
    return {size, Combine(outer, {corner, own.scale, own.rotation})};
}

Transform LocalOf(const SceneObject& object) {
    return {object.LocalPosition(), object.LocalScale(), object.LocalRotation()};
}

}  // namespace

Vec2 SizeOf(const SceneObject& object, Vec2 parentSize) {
    const Ref<Widget> widget = object.GetComponent<Widget>();
    return widget ? widget->SizeWithin(parentSize) : parentSize;
}

Frame FrameOf(const SceneObject& object) {
    if (const Ref<Canvas> canvas = object.GetComponent<Canvas>()) {
        // The cell is an empty point, so the widget's anchor decides on which side of the canvas's
        // position it lies.
        if (canvas->stage == Stage::World) return Place(object, SizeOf(object, {}), {}, {}, object.World());
        const Vec2 screen = Screen::CanvasSize();
        return Place(object, SizeOf(object, screen), {{}, screen}, LocalOf(object), {});
    }
    if (!object.Parent()) throw std::runtime_error("a widget must be on a canvas");
    return FrameWithin(FrameOf(*object.Parent()), object);
}

Frame FrameWithin(const Frame& parentFrame, const SceneObject& child) {
    const Ref<Arrangement> arrangement = child.Parent()->GetComponent<Arrangement>();
    const Rect room = arrangement ? arrangement->Room(parentFrame.size) : parentFrame.Local();
    const Rect cell = arrangement ? arrangement->CellOf(child, parentFrame.size) : room;
    // Sized by the whole room, but placed in its own cell.
    return Place(child, SizeOf(child, room.Size()), cell, LocalOf(child), parentFrame.place);
}

void SetCanvasPosition(SceneObject& object, Vec2 centre) {
    const Transform parent = FrameOf(*object.Parent()).place;
    // Only the difference is added, since a local position counts from the anchored place and not
    // from the parent's corner.
    object.SetLocalPosition(object.LocalPosition() + parent.Undo(centre) - parent.Undo(CanvasPosition(object)));
}

bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
    return &object == &ancestor || (object.Parent() && IsWithin(*object.Parent(), ancestor));
}

}  // namespace tarvock
