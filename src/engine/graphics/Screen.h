#pragma once

#include "engine/base/Math.h"
#include "engine/graphics/Area.h"

namespace tarvock {

/// The shape of what the player sees. It follows the device's screen from 4:3 to 21:9; beyond that it gets black bars.
class Screen {
public:
    static constexpr int kCanvasHeight = 270;
    static constexpr int kNarrowestCanvas = 360;
    static constexpr int kWidestCanvas = 630;

    /// Width over height.
    static float Aspect();
    /// The size of a view of this shape and about that height, in even numbers so that its centre is a whole pixel.
    static Vec2 ViewSize(float height);
    /// The space of widgets and pointers, from its bottom-left corner.
    static Vec2 CanvasSize() { return ViewSize(kCanvasHeight); }

    /// The part of a window of this size that shows the game.
    static Area Viewport(int width, int height);
    /// `point` is counted from the top-left corner of a window of that size.
    static Vec2 ToCanvas(Vec2 point, int width, int height);
};

}  // namespace tarvock
