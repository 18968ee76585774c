/*
 * Draws a tree of widgets and finds the one under a pointer. Both walks go from parent to child
 * through `ForEachChild`, with the same frames and opacity, so the target found last is the one
 * drawn last. A nested canvas is skipped by both and visited as a canvas of its own. `TargetAt`
 * knows a canvas only while it is in the roster, between `OnEnable` and `OnDisable`.
 */
#include "engine/widgets/Canvas.h"

#include "engine/graphics/Screen.h"
#include "engine/scene/Roster.h"
#include "engine/widgets/AlphaGroup.h"
#include "engine/widgets/Focus.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/ScrollView.h"

namespace tarvock {
namespace {

/// The widgets of a canvas in the world stay within this of it.
constexpr float kWorldReach = 200;
constexpr float kDisabledOpacity = 0.6f;
constexpr float kFocusFrameMargin = 4;

float OpacityOf(const SceneObject& object) {
    // A group that is switched off counts as fully opaque.
    const Ref<AlphaGroup> group = object.GetComponent<AlphaGroup>();
    return group && group->IsEnabled() ? group->alpha : 1;
}

/// A canvas below another is drawn by itself, in its own order.
void ForEachChild(const SceneObject& object, const Frame& frame, const auto& visit) {
    for (SceneObject* child : object.Children()) {
        if (child->IsActive() && !child->GetComponent<Canvas>()) visit(*child, FrameWithin(frame, *child));
    }
}

/// In the order of drawing, so that the last one found is the nearest.
void FindTarget(SceneObject& object, const Frame& frame, Vec2 point, Ref<SceneObject>& found) {
    // The canvases share one result, so a running modal also blocks what was found on canvases
    // behind its own.
    if (const Ref<Modal> modal = object.GetComponent<Modal>(); modal && modal->IsRunning()) found = nullptr;
    if (OpacityOf(object) <= 0) return;
    if (frame.Bounds().Contains(point)) {
        ForEachTarget(object, [&](PointerTarget& target) { found = target.Receiver(); });
    } else if (object.GetComponent<ScrollView>()) {
        // A scroll view clips its children, so a point outside it cannot reach them. Children of
        // other objects may stick out and are still searched.
        return;
    }
    ForEachChild(object, frame,
                 [&](SceneObject& child, const Frame& inner) { FindTarget(child, inner, point, found); });
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("order", &Canvas::order);
    type.Field("stage", &Canvas::stage);
    type.Field("focusFrame", &Canvas::focusFrame);
}

Ref<SceneObject> Canvas::TargetAt(Vec2 point) {
    Ref<SceneObject> found;
    for (const Canvas* canvas : Roster<Canvas>::Sorted(&Canvas::IsBehind)) {
        if (canvas->stage == Stage::Screen) FindTarget(canvas->Owner(), FrameOf(canvas->Owner()), point, found);
    }
    return found;
}

Rect Canvas::Bounds() const {
    return stage == Stage::World ? Rect{}.Grown(kWorldReach).Moved(Owner().Position()) : Rect{{}, Screen::CanvasSize()};
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Roster<Canvas>::Add(*this);
    Use<PointerRouter>();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    Roster<Canvas>::Remove(*this);
}

void Canvas::Paint(const Painter& painter, const Transform&) {
    PaintTree(Owner(), FrameOf(Owner()), painter);
}

void Canvas::PaintTree(const SceneObject& object, const Frame& frame, Painter painter) const {
    const float opacity = OpacityOf(object);
    if (opacity <= 0) return;
    painter = painter.Faded(opacity);
    for (const auto& component : object.Components()) {
        const auto* widget = dynamic_cast<const Widget*>(component.get());
        if (widget && widget->IsRunning()) widget->Guarded([&] { widget->Paint(painter, frame); });
    }

    const Ref<Selectable> control = object.GetComponent<Selectable>();
    // The object's own widgets are already painted, so the clipping and the disabled look affect
    // only what lies below it.
    Painter inner = object.GetComponent<ScrollView>() ? painter.Clipped(frame.Bounds()) : painter;
    if (control && !control->interactable) inner = inner.Faded(kDisabledOpacity);
    ForEachChild(object, frame, [&](const SceneObject& child, const Frame& own) { PaintTree(child, own, inner); });
    // Painted last and with `painter`, so the frame lies over the children and is neither cut off
    // nor dimmed by this object's own clip and disabled look.
    if (control && control->ShowsFocus() && !control->focused) {
        painter.Tile(focusFrame, frame.Local().Grown(kFocusFrameMargin), frame.place, {});
    }
}

}  // namespace tarvock
