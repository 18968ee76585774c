#pragma once

#include <optional>

#include "engine/graphics/Painter.h"
#include "engine/scene/Component.h"

namespace tarvock {

enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// From (0, 0) for the bottom-left corner to (1, 1) for the top-right one.
constexpr Vec2 FractionOf(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    return Vec2(index % 3, index / 3) / 2;
}

/// The bottom-left corner, on a whole pixel, of something of that size standing at an anchor of `room`.
Vec2 Align(Vec2 size, const Rect& room, Anchor anchor);

/// Where an object of a canvas has come to lie.
struct Frame {
    Vec2 size;
    /// Of its bottom-left corner.
    Transform place;

    Rect Local() const { return {{}, size}; }
    Rect Bounds() const { return Enclose(Local(), place); }
};

/// Gives an object of a canvas its rectangle; subclasses draw something in it. The widget's anchor point lies on the
/// same point of its parent, moved by the object's position. An object without one fills its parent.
class Widget : public Component {
public:
    Anchor anchor = Anchor::Center;
    /// A side of 0 is as long as the content needs, or else as the parent's. A negative one is that much shorter than
    /// the parent's.
    Vec2 size;

    static void Describe(Type<Widget>& type);

    Vec2 SizeWithin(Vec2 parentSize) const;
    virtual void Paint(const Painter& /*painter*/, const Frame& /*frame*/) const {}

protected:
    virtual std::optional<float> ContentWidth() const;
    virtual std::optional<float> ContentHeight(float width) const;
};

}  // namespace tarvock
