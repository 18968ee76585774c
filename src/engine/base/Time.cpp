/*
 * Moves the clocks on by one frame's step, derived from the frame rate, and pays game time out in
 * whole fixed steps.
 */
#include "engine/base/Time.h"

namespace tarvock {

Time::Clocks Time::clocks{};

std::chrono::sys_seconds Time::Date() {
    return clocks.launchDate + std::chrono::seconds(static_cast<std::int64_t>(clocks.realNow));
}

void Time::Reset(std::chrono::sys_seconds launchDate) {
    clocks = {.scale = 1, .frameRate = 60, .launchDate = launchDate};
}

int Time::Advance() {
    ++clocks.frame;
    clocks.realDelta = 1.0f / static_cast<float>(clocks.frameRate);
    clocks.delta = clocks.isHeld ? 0 : clocks.realDelta * clocks.scale;
    clocks.realNow += clocks.realDelta;
    clocks.now += clocks.delta;

    // The remainder waits for later frames: at 120 frames per second and scale 1, every second
    // call returns 1.
    clocks.unstepped += clocks.delta;
    const int steps = static_cast<int>(clocks.unstepped / kFixedStep);
    clocks.unstepped -= steps * static_cast<double>(kFixedStep);
    return steps;
}

}  // namespace tarvock
