#include "engine/graphics/PixelRuns.h"

#include <array>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace tarvock {
namespace {

// The compiler's portable vector types. Every processor the game is built for has registers of four pixels. Where
// there are registers of eight, as on most desktops, the same loops are built for them too, and chosen at launch.

namespace four {

using Pixels = Pixel __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));

[[gnu::always_inline]] inline bool IsZero(Pixels pixels) {
    const auto halves = __builtin_bit_cast(std::array<std::uint64_t, 2>, pixels);
    return (halves[0] | halves[1]) == 0;
}

#include "engine/graphics/PixelLoops.inc"

}  // namespace four

#if defined(__x86_64__)
// clang-tidy reads this with clang, which has pragmas of its own for the same.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
// These hand such vectors only to each other, all built for the same registers.
#pragma GCC diagnostic ignored "-Wpsabi"
#endif
namespace eight {

using Pixels = Pixel __attribute__((vector_size(32)));
using Lanes = std::uint16_t __attribute__((vector_size(32)));

[[gnu::always_inline]] inline bool IsZero(Pixels pixels) {
    const auto bits = __builtin_bit_cast(__m256i, pixels);
    return _mm256_testz_si256(bits, bits) != 0;
}

#include "engine/graphics/PixelLoops.inc"

}  // namespace eight
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

bool HasEightWide() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#define TARVOCK_EIGHT_WIDE_IF_ANY(call) \
    if (HasEightWide()) return eight::call
#else
#define TARVOCK_EIGHT_WIDE_IF_ANY(call)
#endif

}  // namespace

bool IsClearRun(std::span<const Pixel> run) {
    return FirstInk(run) == run.size();
}

std::size_t FirstInk(std::span<const Pixel> run) {
    TARVOCK_EIGHT_WIDE_IF_ANY(FirstInk(run));
    return four::FirstInk(run);
}

void LayRun(std::span<const Pixel> front, std::span<Pixel> back) {
    TARVOCK_EIGHT_WIDE_IF_ANY(LayRun(front, back));
    four::LayRun(front, back);
}

void Fill(Pixel pixel, std::span<Pixel> run) {
    TARVOCK_EIGHT_WIDE_IF_ANY(Fill(pixel, run));
    four::Fill(pixel, run);
}

void LayPixel(Pixel front, std::span<Pixel> back) {
    TARVOCK_EIGHT_WIDE_IF_ANY(LayPixel(front, back));
    four::LayPixel(front, back);
}

void MixRuns(std::span<const Pixel> from, std::span<const Pixel> to, unsigned weight, std::span<Pixel> result) {
    TARVOCK_EIGHT_WIDE_IF_ANY(MixRuns(from, to, weight, result));
    four::MixRuns(from, to, weight, result);
}

void MixWithNext(std::span<const Pixel> row, std::span<const std::uint32_t> weights, std::span<Pixel> result) {
    TARVOCK_EIGHT_WIDE_IF_ANY(MixWithNext(row, weights, result));
    four::MixWithNext(row, weights, result);
}

}  // namespace tarvock
