#pragma once

#include <optional>

#include "engine/graphics/Enlarger.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Engine.h"

namespace tarvock {

/// Makes the frame that the player sees, on the processor: the world and the canvas are each drawn small, at one
/// texel a pixel, and enlarged once. It needs no display, and does nothing until it is asked.
class Compositor final : public Service {
public:
    void Draw(const PixelRows& window);
    /// The same, where `window` still holds the frame that was drawn in it last: only the rows that changed are
    /// drawn again.
    void DrawChanges(const PixelRows& window);

    /// The frame at the size of the device's screen, without bars.
    Picture CaptureScreen();
    /// Any part of the world at one texel a pixel, without the canvas.
    Picture CaptureWorld(const Rect& bounds);

private:
    void DrawLayers();
    void DrawWorld(const Rect& bounds, Picture& target);
    void DrawStage(Stage stage, const Painter& painter);

    Picture world;
    Picture canvas;
    /// The layers of the frame before, and where the window showed them.
    Picture shownWorld;
    Picture shownCanvas;
    std::optional<Area> shownViewport;
    std::vector<bool> changedRows;
    std::vector<int> redrawnRows;
    Enlarger worldEnlarger;
    Enlarger canvasEnlarger;
    std::vector<Renderer*> inView;
};

}  // namespace tarvock
