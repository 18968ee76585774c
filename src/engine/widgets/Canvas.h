#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/widgets/Widget.h"

namespace tarvock {

/// Draws the widgets of its object and all below it, parents and earlier children first. It covers the screen, or
/// with `stage: World` it is a point in the world to which its object's widget is anchored.
class Canvas final : public Renderer {
public:
    /// Laid round a focused control that has no look of its own for that.
    Sprite focusFrame;

    Canvas() { stage = Stage::Screen; }
    static void Describe(Type<Canvas>& type);

    /// The object that a pointer at this place of the screen's canvas reaches, if any.
    static Ref<SceneObject> TargetAt(Vec2 point);

    Rect Bounds() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Paint(const Painter& painter, const Transform& place) override;
    void PaintTree(const SceneObject& object, const Frame& frame, Painter painter) const;
};

}  // namespace tarvock
