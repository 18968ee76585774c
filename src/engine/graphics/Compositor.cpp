/*
 * Draws the world and the canvas into two small pictures, then enlarges both into the window's
 * viewport, the canvas on top. A full draw also paints the bars and remembers the viewport; the
 * next partial draw relies on that and on the layers kept from the frame before. Each layer is
 * filled by picking the visible renderers of one stage and drawing them from back to front.
 */
#include "engine/graphics/Compositor.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/DebugLines.h"
#include "engine/graphics/PixelRuns.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Roster.h"

namespace tarvock {
namespace {

// Rows outside the viewport are black from end to end, the others only beside it: with a viewport
// from column 10 up to 90 in a window 100 wide, columns 0 to 9 and 90 to 99.
void DrawBars(const PixelRows& window, const Area& viewport) {
    for (int y = 0; y < window.height; ++y) {
        const std::span<Pixel> row = window.Row(y);
        const bool isShown = y >= viewport.y && y < viewport.Bottom();
        std::ranges::fill(row.first(isShown ? viewport.x : window.width), kBlackPixel);
        std::ranges::fill(row.subspan(viewport.Right()), kBlackPixel);
    }
}

void Clear(Picture& picture, Vec2 size, Pixel pixel) {
    const int width = RoundToInt(size.x);
    const int height = RoundToInt(size.y);
    // Storage is made anew only when the size changes; otherwise the old pixels are overwritten in
    // place.
    if (picture.Width() != width || picture.Height() != height) return picture.Reset(width, height, pixel);
    const PixelRows rows = picture.Rows();
    for (int y = 0; y < height; ++y) Fill(pixel, rows.Row(y));
}

}  // namespace

void Compositor::Draw(const PixelRows& window) {
    DrawLayers();
    const Area viewport = Screen::Viewport(window.width, window.height);
    DrawBars(window, viewport);
    const PixelRows shown = window.Part(viewport);
    worldEnlarger.Copy(world, shown);
    canvasEnlarger.Overlay(canvas, shown);
    shownViewport = viewport;
}

void Compositor::DrawChanges(const PixelRows& window) {
    const Area viewport = Screen::Viewport(window.width, window.height);
    // Also true when no viewport is remembered, so the first frame and the one after a screen
    // capture are drawn in full.
    if (shownViewport != viewport) return Draw(window);
    // The last frame's layers become the ones to compare with, and the older pair is drawn over.
    // This must come before `DrawLayers`, which would otherwise destroy them.
    std::swap(world, shownWorld);
    std::swap(canvas, shownCanvas);
    DrawLayers();
    changedRows.assign(viewport.height, false);
    // Both layers mark the same flags: copying a world row wipes the canvas from it, so a change
    // in either means redoing both.
    worldEnlarger.MarkChanges(shownWorld, world, changedRows);
    canvasEnlarger.MarkChanges(shownCanvas, canvas, changedRows);
    redrawnRows.clear();
    for (int y = 0; y < viewport.height; ++y) {
        if (changedRows[y]) redrawnRows.push_back(y);
    }
    const PixelRows shown = window.Part(viewport);
    worldEnlarger.Copy(world, shown, redrawnRows);
    canvasEnlarger.Overlay(canvas, shown, redrawnRows);
}

Picture Compositor::CaptureScreen() {
    const Vec2 size = Engine::Get().GetDevice().screenSize;
    const Area viewport = Screen::Viewport(RoundToInt(size.x), RoundToInt(size.y));
    Picture picture(viewport.width, viewport.height);
    Draw(picture.Rows());
    // The window no longer matches the layers.
    shownViewport.reset();
    return picture;
}

Picture Compositor::CaptureWorld(const Rect& bounds) {
    Picture picture;
    DrawWorld(bounds, picture);
    return picture;
}

void Compositor::DrawLayers() {
    if (const Ref<Camera> camera = Camera::Main()) {
        DrawWorld(camera->View(), world);
    } else {
        // A single black pixel, enlarged, fills the whole viewport.
        Clear(world, {1, 1}, kBlackPixel);
    }
    Clear(canvas, Screen::CanvasSize(), kClearPixel);
    DrawStage(Stage::Screen, Painter(canvas));
}

void Compositor::DrawWorld(const Rect& bounds, Picture& target) {
    const Ref<Camera> camera = Camera::Main();
    // Made opaque, whatever alpha the camera's background has.
    Clear(target, bounds.Size(), ToPixel(camera ? camera->background.WithAlpha(1) : kBlack));
    const Painter painter(target, bounds.min);
    DrawStage(Stage::World, painter);
    Use<DebugLines>().Draw(painter);
}

void Compositor::DrawStage(Stage stage, const Painter& painter) {
    // A pixel's margin, for what is rounded into view.
    const Rect view = painter.View().Grown(1);
    inView.clear();
    std::ranges::copy_if(Roster<Renderer>::All(), std::back_inserter(inView), [&](const Renderer* renderer) {
        return renderer->stage == stage && renderer->color.a > 0 && renderer->Bounds().Overlaps(view);
    });
    std::ranges::sort(inView, [](const Renderer* a, const Renderer* b) { return a->IsBehind(*b); });
    for (Renderer* renderer : inView) renderer->Guarded([&] { renderer->Draw(painter, renderer->Owner().World()); });
}

}  // namespace tarvock
