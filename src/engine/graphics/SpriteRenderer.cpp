/*
 * Paints the sprite or the clip's current frame over a rectangle around the pivot, which also
 * serves for the bounds in the world.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/data/Type.h"

namespace tarvock {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>();
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("clip", &SpriteRenderer::clip);
    type.Field("size", &SpriteRenderer::size);
}

void SpriteRenderer::OnEnable() {
    Renderer::OnEnable();
    // The clip starts over each time this is switched on.
    clipStart = Time::Now();
}

void SpriteRenderer::Paint(const Painter& painter, const Transform& place) {
    painter.Tile(ShownSprite(), LocalBounds(), place, CurrentInk());
}

Rect SpriteRenderer::LocalBounds() const {
    const Sprite& shown = ShownSprite();
    if (size.IsZero() || shown.area.IsEmpty()) return shown.Bounds();
    const Vec2 own = shown.Size();
    const Vec2 full(size.x > 0 ? size.x : own.x, size.y > 0 ? size.y : own.y);
    // The pivot keeps its relative place: at 8 of 16 pixels, a width of 48 moves it to 24, and the
    // rectangle runs from -24 to 24.
    const Vec2 pivot(shown.pivot.x * full.x / own.x, shown.pivot.y * full.y / own.y);
    return {-pivot, full - pivot};
}

}  // namespace tarvock
