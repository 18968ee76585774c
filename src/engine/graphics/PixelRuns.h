#pragma once

#include <span>

#include "engine/graphics/Pixel.h"

// The inner loops of drawing, several pixels at a time. The runs given to one call are equally long.

namespace tarvock {

bool IsClearRun(std::span<const Pixel> run);

/// Lays `front` over `back`.
void LayRun(std::span<const Pixel> front, std::span<Pixel> back);

/// Lays one colour over `back`.
void LayPixel(Pixel front, std::span<Pixel> back);

/// Blends from `from` to `to` by `weight`.
void MixRuns(std::span<const Pixel> from, std::span<const Pixel> to, unsigned weight, std::span<Pixel> result);

}  // namespace tarvock
