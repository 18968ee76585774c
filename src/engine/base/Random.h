#pragma once

#include <cstdint>
#include <iterator>

namespace tarvock {

/// The game's one source of chance. The same seed gives the same draws on every machine.
class Random {
public:
    static void Seed(std::uint64_t seed);

    /// From 0 to 1, both included.
    static float Value();
    /// From `min` to `max`, both included.
    static float Range(float min, float max);
    /// From `min` up to but not including `max`; `min` when there is nothing between them.
    static int Range(int min, int max);

    /// One of the items of a list that is not empty.
    template <class List>
    static const auto& Pick(const List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }
};

/// Draws of their own, for a show that must leave the game's draws as they would have been. While it is switched in,
/// the one source draws from it; switched out, the game's draws go on where they stopped.
class RandomStream {
public:
    /// The first time, it is seeded from the game's draws, which it leaves as they were.
    void SwitchIn();
    void SwitchOut();

private:
    std::uint64_t own = 0;
    std::uint64_t game = 0;
    bool isSeeded = false;
    bool isIn = false;
};

/// Scrambles a number. For looks that must not disturb the game's draws, such as tile variants and sparks.
std::uint64_t Scramble(std::uint64_t value);

}  // namespace tarvock
