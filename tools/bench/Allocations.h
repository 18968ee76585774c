#pragma once

#include <cstdint>

namespace tarvock {

/// How often the program has asked for memory through `new` so far.
std::int64_t AllocationsSoFar();

}  // namespace tarvock
