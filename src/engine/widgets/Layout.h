#pragma once

#include "engine/widgets/Widget.h"

// Nothing about the layout is stored: it is worked out when it is drawn or asked for, so it is never out of date.

namespace tarvock {

Vec2 SizeOf(const SceneObject& object, Vec2 parentSize);

/// On its canvas, or in the world for a canvas that stands there. Throws for an object of no canvas.
Frame FrameOf(const SceneObject& object);
/// The same, for an object whose parent's frame is known.
Frame FrameWithin(const Frame& parentFrame, const SceneObject& child);

inline Vec2 CanvasPosition(const SceneObject& object) {
    return FrameOf(object).Bounds().Centre();
}
/// Moves an object so that its centre lies at that place on its canvas.
void SetCanvasPosition(SceneObject& object, Vec2 centre);

/// The object is `ancestor` or lies below it.
bool IsWithin(const SceneObject& object, const SceneObject& ancestor);

}  // namespace tarvock
