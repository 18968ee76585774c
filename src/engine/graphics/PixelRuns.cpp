#include "engine/graphics/PixelRuns.h"

#include <array>
#include <bit>
#include <cstring>

namespace tarvock {
namespace {

// The compiler's portable vector types: one register on any processor the game is built for.
using Quad = Pixel __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));
constexpr std::size_t kQuad = sizeof(Quad) / sizeof(Pixel);

Quad Load(const Pixel* pixels) {
    Quad quad;
    std::memcpy(&quad, pixels, sizeof quad);
    return quad;
}

void Store(Quad quad, Pixel* pixels) {
    std::memcpy(pixels, &quad, sizeof quad);
}

bool IsZero(Quad quad) {
    const auto halves = std::bit_cast<std::array<std::uint64_t, 2>>(quad);
    return (halves[0] | halves[1]) == 0;
}

/// `Mix` for four pixels, each with its weight in both of its lanes.
Quad MixQuads(Quad from, Quad to, Lanes weights) {
    const auto a = std::bit_cast<Lanes>(from);
    const auto b = std::bit_cast<Lanes>(to);
    const Lanes rest = std::uint16_t{kFullWeight} - weights;
    const Lanes redBlue = (a & 0xff) * rest + (b & 0xff) * weights;
    const Lanes alphaGreen = (a >> 8) * rest + (b >> 8) * weights;
    return std::bit_cast<Quad>(redBlue >> 8 | (alphaGreen & 0xff00));
}

Quad OverQuads(Quad front, Quad back) {
    const Quad alphas = front >> 24;
    return front + MixQuads(back, Quad{}, std::bit_cast<Lanes>(alphas | alphas << 16));
}

}  // namespace

bool IsClearRun(std::span<const Pixel> run) {
    return FirstInk(run) == run.size();
}

std::size_t FirstInk(std::span<const Pixel> run) {
    std::size_t i = 0;
    while (i + kQuad <= run.size() && IsZero(Load(&run[i]))) i += kQuad;
    while (i < run.size() && run[i] == kClearPixel) ++i;
    return i;
}

void LayRun(std::span<const Pixel> front, std::span<Pixel> back) {
    std::size_t i = 0;
    for (; i + kQuad <= front.size(); i += kQuad) {
        const Quad pixels = Load(&front[i]);
        const Quad alphas = pixels >> 24;
        if (IsZero(alphas ^ 0xff)) {
            Store(pixels, &back[i]);
        } else if (!IsZero(alphas)) {
            Store(OverQuads(pixels, Load(&back[i])), &back[i]);
        }
    }
    for (; i < front.size(); ++i) back[i] = Over(front[i], back[i]);
}

void LayPixel(Pixel front, std::span<Pixel> back) {
    std::size_t i = 0;
    for (; i + kQuad <= back.size(); i += kQuad) Store(OverQuads(Quad{} + front, Load(&back[i])), &back[i]);
    for (; i < back.size(); ++i) back[i] = Over(front, back[i]);
}

void MixRuns(std::span<const Pixel> from, std::span<const Pixel> to, unsigned weight, std::span<Pixel> result) {
    const Lanes weights = Lanes{} + static_cast<std::uint16_t>(weight);
    std::size_t i = 0;
    for (; i + kQuad <= result.size(); i += kQuad) Store(MixQuads(Load(&from[i]), Load(&to[i]), weights), &result[i]);
    for (; i < result.size(); ++i) result[i] = Mix(from[i], to[i], weight);
}

void MixWithNext(std::span<const Pixel> row, std::span<const std::uint32_t> weights, std::span<Pixel> result) {
    std::size_t i = 0;
    for (; i + kQuad <= result.size() && i + kQuad < row.size(); i += kQuad) {
        Store(MixQuads(Load(&row[i]), Load(&row[i + 1]), std::bit_cast<Lanes>(Load(&weights[i]))), &result[i]);
    }
    for (; i < result.size(); ++i)
        result[i] = i + 1 < row.size() ? Mix(row[i], row[i + 1], weights[i] & 0xffff) : row[i];
}

}  // namespace tarvock
