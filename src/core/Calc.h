#pragma once

#include <algorithm>

#include "engine/base/Math.h"

namespace tarvock::Calc {

/// Moves `start` toward `end` by at most `shift`, and never past it.
constexpr float Approach(float start, float end, float shift) {
    return start < end ? std::min(start + shift, end) : std::max(start - shift, end);
}

/// Adds a move to a remainder and takes out the nearest whole number of pixels, halves going to the even one.
inline int TakeWholePixels(float& remainder, float move) {
    remainder += move;
    const int pixels = RoundToInt(remainder);
    remainder -= static_cast<float>(pixels);
    return pixels;
}

}  // namespace tarvock::Calc
