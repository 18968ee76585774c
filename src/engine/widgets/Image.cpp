/*
 * Paints a sprite or a plain colour into a widget's frame, or has another renderer draw there. An
 * image asks for the sprite's own size only in the mode that keeps it, and otherwise leaves the
 * answer to `Widget`. A figure reports a content size of zero.
 */
#include "engine/widgets/Image.h"

#include "engine/data/Type.h"

namespace tarvock {

void Image::Describe(Type<Image>& type) {
    type.Base<Widget>();
    type.Field("sprite", &Image::sprite);
    type.Field("color", &Image::color);
    type.Field("mode", &Image::mode);
    type.Field("fill", &Image::fill);
}

void Image::Paint(const Painter& painter, const Frame& frame) const {
    // Rounded up to whole pixels: a fill of 0.25 on a width of 50 shows 13.
    const Rect filled{{}, {std::ceil(frame.size.x * Clamp01(fill)), frame.size.y}};
    const Painter shown = fill < 1 ? painter.Clipped(Enclose(filled, frame.place)) : painter;
    if (mode == Mode::Solid) return shown.Fill(frame.Bounds(), color);
    if (!sprite) return;

    const Ink ink(color);
    if (mode == Mode::Stretched) {
        const Vec2 stretch(frame.size.x / sprite.area.width, frame.size.y / sprite.area.height);
        shown.Draw(*sprite.picture, sprite.area, {}, Combine(frame.place, {.scale = stretch}), ink);
    } else if (KeepsItsSize()) {
        shown.Draw(*sprite.picture, sprite.area, Align(sprite.Size(), frame.Local(), Anchor::Center), frame.place, ink);
    } else {
        shown.Tile(sprite, frame.Local(), frame.place, ink);
    }
}

std::optional<float> Image::ContentWidth() const {
    return sprite && KeepsItsSize() ? sprite.Size().x : Widget::ContentWidth();
}

std::optional<float> Image::ContentHeight(float width) const {
    return sprite && KeepsItsSize() ? sprite.Size().y : Widget::ContentHeight(width);
}

void Figure::Paint(const Painter& painter, const Frame& frame) const {
    // Puts the renderer's origin at the centre of the frame.
    if (renderer && renderer->IsRunning()) renderer->Draw(painter, Combine(frame.place, {frame.size / 2}));
}

void Figure::OnCreate() {
    // The object must have its renderer by now. The stage keeps it from being drawn in the world
    // as well.
    renderer = GetComponent<Renderer>();
    renderer->stage = Stage::Widget;
}

}  // namespace tarvock
