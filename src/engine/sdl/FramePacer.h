#pragma once

#include <chrono>

namespace tarvock {

/// Says when frames are due, so that the game runs at one speed whatever the monitor's.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// After a longer stall the rest is dropped, rather than played where the player cannot react.
    static constexpr int kMostFramesAtOnce = 4;

    explicit FramePacer(Clock::time_point start) : nextFrame(start) {}

    /// How many frames to run now.
    int TakeDueFrames(Clock::time_point now, int framesPerSecond) {
        if (now < nextFrame) return 0;
        const auto period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
        const auto due = (now - nextFrame) / period + 1;
        nextFrame += due * period;
        return due < kMostFramesAtOnce ? static_cast<int>(due) : kMostFramesAtOnce;
    }

    Clock::time_point NextFrame() const { return nextFrame; }

private:
    Clock::time_point nextFrame;
};

}  // namespace tarvock
