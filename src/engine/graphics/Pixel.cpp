/*
 * Turns colours into premultiplied pixels and prepares the weights and pixels with which an ink
 * recolours.
 */
#include "engine/graphics/Pixel.h"

#include <cmath>

namespace tarvock {
namespace {

unsigned ToChannel(float value) {
    return static_cast<unsigned>(std::lround(Clamp01(value) * 255));
}

Pixel ToOpaquePixel(Color color) {
    return kBlackPixel | ToChannel(color.r) << 16 | ToChannel(color.g) << 8 | ToChannel(color.b);
}

}  // namespace

Pixel ToPixel(Color color) {
    return Premultiply(ToChannel(color.a) << 24 | (ToOpaquePixel(color) & ~kBlackPixel));
}

// The flash keeps its full colour, and its alpha becomes a separate weight for Apply.
Ink::Ink(Color tint, Color flash)
    : tint(ToPixel(tint)), flash(ToOpaquePixel(flash)), flashWeight(WeightOf(ToChannel(flash.a))) {}

Ink Ink::Faded(float opacity) const {
    Ink faded = *this;
    // Fades all four channels of the tint, so it stays premultiplied.
    faded.tint = Fade(tint, WeightOf(ToChannel(opacity)));
    return faded;
}

}  // namespace tarvock
