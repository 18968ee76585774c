#pragma once

#include <chrono>
#include <cstdint>

namespace tarvock {

/// The game's clocks, in seconds. Every frame adds the same step, whatever the wall clock did, so that the same
/// input always gives the same game. Game time follows the time scale; real time does not.
class Time {
public:
    static constexpr float kFixedStep = 1.0f / 60;

    static double Now() { return clocks.now; }
    static double RealNow() { return clocks.realNow; }
    static float Delta() { return clocks.delta; }
    static float RealDelta() { return clocks.realDelta; }
    static std::int64_t Frame() { return clocks.frame; }
    static std::chrono::sys_seconds Date();

    /// A new scale or rate holds from the next frame.
    static float Scale() { return clocks.scale; }
    static void SetScale(float scale) { clocks.scale = scale; }
    /// Stops game time without touching the scale, while something from outside the game covers it.
    static void SetHeld(bool held) { clocks.isHeld = held; }
    static int FrameRate() { return clocks.frameRate; }
    static void SetFrameRate(int framesPerSecond) { clocks.frameRate = framesPerSecond; }

    static void Reset(std::chrono::sys_seconds launchDate);
    /// Starts the next frame and returns how many fixed steps fall into it.
    static int Advance();

private:
    struct Clocks {
        double now;
        double realNow;
        double unstepped;
        float delta;
        float realDelta;
        float scale;
        bool isHeld;
        int frameRate;
        std::int64_t frame;
        std::chrono::sys_seconds launchDate;
    };

    static Clocks clocks;
};

}  // namespace tarvock
