#pragma once

#include <cstdint>

#include "engine/base/Time.h"

namespace tarvock {

/// How the save holds a date: in steps of 100 nanoseconds since the start of 1970, UTC.
using Ticks = std::int64_t;
inline constexpr Ticks kTicksPerSecond = 10'000'000;

inline Ticks UtcTicksNow() {
    return Time::Date().time_since_epoch().count() * kTicksPerSecond;
}

}  // namespace tarvock
