/*
 * Turns the shape of the device's screen into one clamped aspect, from which the view, the canvas
 * and the shown part of a window follow.
 */
#include "engine/graphics/Screen.h"

#include "engine/scene/Engine.h"

namespace tarvock {

float Screen::Aspect() {
    const Vec2 size = Engine::Get().GetDevice().screenSize;
    // A 16:9 screen gives 480 and keeps its shape; 32:9 gives 960, is held to 630 and ends as
    // 21:9.
    return std::clamp<float>(kCanvasHeight * size.x / size.y, kNarrowestCanvas, kWidestCanvas) / kCanvasHeight;
}

Vec2 Screen::ViewSize(float height) {
    const int halfHeight = std::max(1, RoundToInt(height / 2));
    return Vec2(RoundToInt(halfHeight * Aspect()), halfHeight) * 2;
}

Area Screen::Viewport(int width, int height) {
    // At 16:9, a window of 1920 by 1200 shows 1920 by 1080, starting at y = 60.
    const int shownWidth = std::min(width, RoundToInt(height * Aspect()));
    const int shownHeight = std::min(height, RoundToInt(width / Aspect()));
    return {(width - shownWidth) / 2, (height - shownHeight) / 2, shownWidth, shownHeight};
}

Vec2 Screen::ToCanvas(Vec2 point, int width, int height) {
    const Area viewport = Viewport(width, height);
    return Vec2((point.x - viewport.x) / viewport.width, (viewport.Bottom() - point.y) / viewport.height) *
           CanvasSize();
}

}  // namespace tarvock
