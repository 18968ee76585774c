/*
 * Slides the content by setting its local position, which `ScrollTo` keeps within `Range`. A drag
 * moves it at once, while the wheel, `Reveal` and the rest of a flick go into `glide`, which
 * `OnLateFrame` uses up bit by bit. The offset is not stored apart from the content's position,
 * and the thumb is placed from it.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/data/Type.h"
#include "engine/widgets/Layout.h"

namespace tarvock {
namespace {

constexpr float kGlideSeconds = 0.08f;
/// A flick carries on for as far as it would have gone in this time.
constexpr float kFlickSeconds = 0.15f;
constexpr float kPixelsPerNotch = 24;
/// Room for the frame round a focused control.
constexpr float kRevealMargin = 4;
/// From the canvas's directions to right and down, and back.
constexpr Vec2 kDownwards{1, -1};

/// How far a view must move along one axis to hold all of an item.
float Shortfall(float viewMin, float viewMax, float itemMin, float itemMax) {
    // In a view from 0 to 100, an item from 90 to 120 gives 20, and one from -10 to 30 gives -10.
    return itemMin < viewMin ? itemMin - viewMin : std::max(0.0f, itemMax - viewMax);
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content);
    type.Field("thumb", &ScrollView::thumb);
    type.Field("followsFocus", &ScrollView::followsFocus);
    type.Property("position", &ScrollView::NormalizedPosition);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 range = Range();
    return {range.x > 0 ? Offset().x / range.x : 0, range.y > 0 ? Offset().y / range.y : 0};
}

void ScrollView::Reveal(const SceneObject& object) {
    const Frame view = FrameOf(Owner());
    const Rect bounds = FrameOf(object).Bounds();
    const Rect item = Rect::Between(view.place.Undo(bounds.min), view.place.Undo(bounds.max)).Grown(kRevealMargin);
    glide = kDownwards *
            Vec2(Shortfall(0, view.size.x, item.min.x, item.max.x), Shortfall(0, view.size.y, item.min.y, item.max.y));
}

void ScrollView::OnPointerDrag(const PointerEvent& event) {
    const Vec2 motion = -event.motion * kDownwards;
    ScrollTo(Offset() + motion);
    // At 60 frames per second this is 9 times the last motion. A finger that rests before it lifts
    // has no motion, and so leaves no glide.
    glide = motion * (kFlickSeconds / Time::RealDelta());
    isDragged = true;
}

void ScrollView::OnWheel(float notches) {
    // Slides sideways only if there is nothing to scroll vertically.
    glide -= (Range().y > 0 ? Vec2(0, 1) : Vec2(1, 0)) * (notches * kPixelsPerNotch);
}

void ScrollView::OnCreate() {
    if (!content) content = Owner().Children().at(0);
}

void ScrollView::OnLateFrame() {
    if (!std::exchange(isDragged, false) && !glide.IsZero()) {
        // Takes a share of the rest, so the slide slows down: of a glide of 50, a frame of 0.016
        // seconds takes 10. The share is at most 1, so a long frame does not overshoot.
        const Vec2 step = glide.Length() < 1 ? glide : glide * Clamp01(Time::RealDelta() / kGlideSeconds);
        ScrollTo(Offset() + step);
        glide -= step;
    }
    if (thumb) PlaceThumb();
}

Vec2 ScrollView::Range() const {
    const Vec2 view = FrameOf(Owner()).size;
    const Vec2 hidden = SizeOf(*content, view) - view;
    return {std::max(0.0f, hidden.x), std::max(0.0f, hidden.y)};
}

void ScrollView::ScrollTo(Vec2 offset) {
    const Vec2 range = Range();
    content->SetLocalPosition({-std::clamp(offset.x, 0.0f, range.x), std::clamp(offset.y, 0.0f, range.y)});
}

void ScrollView::PlaceThumb() const {
    const Vec2 track = FrameOf(*thumb->Owner().Parent()).size;
    const Vec2 view = FrameOf(Owner()).size;
    const Vec2 whole = view + Range();
    thumb->anchor = Anchor::TopLeft;
    // A track of 100, a view of 200 and a whole of 800 give a thumb of 25, which stands at 37.5
    // when halfway.
    thumb->size = {std::ceil(track.x * view.x / whole.x), std::ceil(track.y * view.y / whole.y)};
    thumb->Owner().SetLocalPosition((track - thumb->size) * NormalizedPosition() * kDownwards);
}

}  // namespace tarvock
