#pragma once

#include <span>

#include "engine/graphics/Pixel.h"

// The inner loops of drawing, several pixels at a time. The runs given to one call are equally long.

namespace tarvock {

bool IsClearRun(std::span<const Pixel> run);
/// Where the first pixel that is not clear is; the run's length if there is none.
std::size_t FirstInk(std::span<const Pixel> run);

/// Lays `front` over `back`.
void LayRun(std::span<const Pixel> front, std::span<Pixel> back);

void Fill(Pixel pixel, std::span<Pixel> run);

/// Lays one colour over `back`.
void LayPixel(Pixel front, std::span<Pixel> back);

/// Blends each of the first pixels of `row`, as many as `result` holds, toward the one after it, by its own weight in
/// both halves of `weights`. The last pixel of the row has none after it, and stays as it is.
void MixWithNext(std::span<const Pixel> row, std::span<const std::uint32_t> weights, std::span<Pixel> result);

/// Blends from `from` to `to` by `weight`.
void MixRuns(std::span<const Pixel> from, std::span<const Pixel> to, unsigned weight, std::span<Pixel> result);

}  // namespace tarvock
