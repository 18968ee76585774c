#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace tarvock {

/// The upright rectangle round one that is given in a transform's own space.
Rect Enclose(const Rect& local, const Transform& transform);

/// Draws on a picture at one pixel a unit, with y pointing up. Everything lands on whole pixels.
class Painter {
public:
    /// `corner` is the place that the picture's bottom-left corner shows.
    explicit Painter(Picture& target, Vec2 corner = {});

    /// What the whole picture shows.
    Rect View() const { return {origin, origin + Vec2(rows.width, rows.height)}; }
    /// Painters for the same picture: one that leaves alone what lies outside `bounds`, and a fainter one.
    Painter Clipped(const Rect& bounds) const;
    Painter Faded(float factor) const;

    void Fill(const Rect& bounds, Color color) const;
    void Line(Vec2 from, Vec2 to, Color color) const;

    /// Draws a sprite with its pivot at the transform's position.
    void Draw(const Sprite& sprite, const Transform& transform, const Ink& ink = {}) const;
    /// Draws a part of a picture with its bottom-left corner at `corner`, in the transform's own space.
    void Draw(const Picture& picture, const Area& part, Vec2 corner, const Transform& transform, const Ink& ink) const;
    /// Covers `bounds`, in the transform's own space, with a sprite's border and repeats of its middle.
    void Tile(const Sprite& sprite, const Rect& bounds, const Transform& transform, const Ink& ink) const;

private:
    /// From a place that is shown to the nearest pixel corner, counted from the picture's bottom-left corner.
    Vec2 Snap(Vec2 place) const;
    Area AreaOf(const Rect& snapped) const;
    void DrawUpright(const Picture& picture, const Area& part, const Area& to, bool mirrored, const Ink& ink) const;
    void DrawSampled(const Picture& picture, const Area& part, Vec2 corner, const Transform& snapped,
                     const Ink& ink) const;

    PixelRows rows;
    Vec2 origin;
    Area clip;
    float opacity = 1;
};

}  // namespace tarvock
