#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace tarvock {

/// 0xAARRGGBB, with the colour already multiplied by the alpha.
using Pixel = std::uint32_t;

constexpr Pixel kClearPixel = 0;
constexpr Pixel kBlackPixel = 0xff000000;
constexpr Pixel kWhitePixel = 0xffffffff;

/// Weights run from 0 to this, so that dividing by it is a shift.
constexpr unsigned kFullWeight = 256;

constexpr unsigned AlphaOf(Pixel pixel) {
    return pixel >> 24;
}

/// A channel's value (0 to 255) as a weight.
constexpr unsigned WeightOf(unsigned channel) {
    return channel + (channel >> 7);
}

/// Blends from `from` to `to`. Two channels at a time share one multiplication.
constexpr Pixel Mix(Pixel from, Pixel to, unsigned weight) {
    constexpr Pixel kLanes = 0x00ff00ff;
    const unsigned rest = kFullWeight - weight;
    const Pixel redBlue = (from & kLanes) * rest + (to & kLanes) * weight;
    const Pixel alphaGreen = (from >> 8 & kLanes) * rest + (to >> 8 & kLanes) * weight;
    return (redBlue >> 8 & kLanes) | (alphaGreen & ~kLanes);
}

constexpr Pixel Fade(Pixel pixel, unsigned weight) {
    return Mix(kClearPixel, pixel, weight);
}

/// What shows when `front` is laid over `back`.
constexpr Pixel Over(Pixel front, Pixel back) {
    return front + Fade(back, kFullWeight - AlphaOf(front));
}

constexpr Pixel Premultiply(std::uint32_t straight) {
    return (straight & kBlackPixel) | (Fade(straight, WeightOf(AlphaOf(straight))) & ~kBlackPixel);
}

Pixel ToPixel(Color color);

/// Recolours pixels as they are drawn: multiplies them by a tint, after covering them with a flash by its alpha.
class Ink {
public:
    Ink() = default;
    explicit Ink(Color tint, Color flash = kClear);

    Ink Faded(float opacity) const;

    bool IsPlain() const { return tint == kWhitePixel && flashWeight == 0; }
    bool IsInvisible() const { return AlphaOf(tint) == 0; }

    Pixel Apply(Pixel pixel) const {
        const Pixel silhouette = (pixel & kBlackPixel) | (Fade(flash, WeightOf(AlphaOf(pixel))) & ~kBlackPixel);
        const Pixel flashed = Mix(pixel, silhouette, flashWeight);
        const auto tinted = [&](int shift) {
            return (flashed >> shift & 0xff) * WeightOf(tint >> shift & 0xff) / kFullWeight << shift;
        };
        return tinted(24) | tinted(16) | tinted(8) | tinted(0);
    }

private:
    Pixel tint = kWhitePixel;
    Pixel flash = kWhitePixel;
    unsigned flashWeight = 0;
};

}  // namespace tarvock
