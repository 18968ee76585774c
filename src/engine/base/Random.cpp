/*
 * Each draw moves one shared state on by a fixed step and scrambles the result. RandomStream swaps
 * that state for its own and back again, so what is drawn in between leaves the game's sequence
 * alone.
 */
#include "engine/base/Random.h"

#include <utility>

namespace tarvock {
namespace {

std::uint64_t state = 0;

std::uint64_t Next() {
    constexpr std::uint64_t kGoldenRatio = 0x9e3779b97f4a7c15;
    return Scramble(state += kGoldenRatio);
}

}  // namespace

std::uint64_t Scramble(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

void Random::Seed(std::uint64_t seed) {
    state = Scramble(seed);
}

float Random::Value() {
    // A float holds whole numbers of 24 bits exactly, so nothing is rounded before the division,
    // and the largest draw gives exactly 1.
    constexpr std::uint64_t kLargestExactFloat = (1 << 24) - 1;
    return static_cast<float>(Next() & kLargestExactFloat) / static_cast<float>(kLargestExactFloat);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    // Returns without a draw, so the state does not move.
    if (max <= min) return min;
    return min + static_cast<int>(Next() % static_cast<std::uint64_t>(max - min));
}

void RandomStream::SwitchIn() {
    if (std::exchange(isIn, true)) return;
    constexpr std::uint64_t kOwnSeed = 0x5eed5eed5eed5eed;
    // Reads the state without calling Next, which would use up one of the game's draws.
    if (!std::exchange(isSeeded, true)) own = Scramble(state ^ kOwnSeed);
    game = std::exchange(state, own);
}

void RandomStream::SwitchOut() {
    // Without a SwitchIn before it, `game` would overwrite the state with an old value.
    if (!std::exchange(isIn, false)) return;
    own = std::exchange(state, game);
}

}  // namespace tarvock
