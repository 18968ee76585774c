#pragma once

#include "engine/widgets/PointerTarget.h"
#include "engine/widgets/Widget.h"

namespace tarvock {

/// Clips what is below it to its rectangle, and slides its content by dragging, the wheel or the focus.
class ScrollView final : public PointerTarget {
public:
    /// A child anchored at the top or the left; the first child if left out.
    Ref<SceneObject> content;
    /// Sized and moved along its parent, to show which part is in view.
    Ref<Widget> thumb;
    bool followsFocus = true;

    static void Describe(Type<ScrollView>& type);

    /// From 0, at the content's left or top, to 1.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position) { ScrollTo(position * Range()); }
    /// Slides no further than is needed to show the whole of an object below it.
    void Reveal(const SceneObject& object);

    void OnPointerDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;
    bool TakesDrags() const override { return true; }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    /// These count right and down from the content's top-left corner.
    Vec2 Range() const;
    Vec2 Offset() const { return content->LocalPosition() * Vec2(-1, 1); }
    void ScrollTo(Vec2 offset);
    void PlaceThumb() const;

    /// What is left to slide, of a flick or on the way to something.
    Vec2 glide;
    bool isDragged = false;
};

}  // namespace tarvock
