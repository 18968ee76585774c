#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sheet.h"

namespace tarvock {

/// Draws a sprite, once or repeated over an area.
class SpriteRenderer final : public Renderer {
public:
    Sprite sprite;
    /// Shown in place of `sprite`, from the moment this is switched on. It is looked up by the clock when drawn, so
    /// it costs nothing meanwhile; for its events and its `next`, use a `ClipPlayer`.
    Asset<SpriteClip> clip;
    /// Repeats the sprite inside its border to this size. A side left at 0 is the sprite's own.
    Vec2 size;

    static void Describe(Type<SpriteRenderer>& type);

    const Sprite& ShownSprite() const { return clip ? clip->At(Time::Now() - clipStart) : sprite; }
    Rect Bounds() const override { return Enclose(LocalBounds(), Flipped(Owner().World())); }

private:
    void OnEnable() override;
    void Paint(const Painter& painter, const Transform& place) override;
    Rect LocalBounds() const;

    double clipStart = 0;
};

}  // namespace tarvock
