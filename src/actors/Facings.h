#pragma once

#include "engine/base/Math.h"

namespace tarvock {

enum class Facings { Left = -1, Right = 1 };

/// The way a horizontal speed or offset points; zero counts as right.
constexpr Facings FacingOf(float x) {
    return static_cast<Facings>(Sign(x));
}

/// -1 or 1.
constexpr int DirectionOf(Facings facing) {
    return static_cast<int>(facing);
}

}  // namespace tarvock
