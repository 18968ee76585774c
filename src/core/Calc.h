#pragma once

#include <algorithm>

namespace tarvock::Calc {

/// Moves `start` toward `end` by at most `shift`, and never past it.
constexpr float Approach(float start, float end, float shift) {
    return start < end ? std::min(start + shift, end) : std::max(start - shift, end);
}

}  // namespace tarvock::Calc
