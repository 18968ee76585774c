#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>

#include "engine/data/Resources.h"
#include "engine/graphics/Picture.h"
#include "engine/sdl/Handles.h"

namespace tarvock {
namespace {

[[noreturn]] void Fail(std::string_view verb, const std::filesystem::path& file) {
    throw std::runtime_error(fmt::format("cannot {} the picture {}: {}", verb, file.string(), SDL_GetError()));
}

SurfaceHandle Decode(const std::filesystem::path& file) {
    // From memory, because the XPM reader asks for one byte at a time.
    std::size_t size = 0;
    const Handle<void, SDL_free> bytes(SDL_LoadFile(file.c_str(), &size));
    return SurfaceHandle(bytes ? IMG_Load_RW(SDL_RWFromConstMem(bytes.get(), static_cast<int>(size)), 1) : nullptr);
}

/// Straight ARGB from a pixel in the byte order R, G, B, A, in which pictures with alpha are decoded.
constexpr std::uint32_t FromRgbaBytes(std::uint32_t abgr) {
    return (abgr & 0xff00ff00) | (abgr >> 16 & 0xff) | (abgr & 0xff) << 16;
}

/// Most pixels are clear or opaque, and need no multiplying.
constexpr Pixel PremultiplyMost(std::uint32_t straight) {
    const unsigned alpha = AlphaOf(straight);
    return alpha == AlphaOf(kBlackPixel) ? straight : alpha == 0 ? kClearPixel : Premultiply(straight);
}

const Uint8* RowOf(const SDL_Surface& surface, int y) {
    return static_cast<const Uint8*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
}

/// The picture from a surface, through `fill(sourceRow, row)`. A row that repeats the one above is read once.
template <class Fill>
Asset<Picture> Packed(const SDL_Surface& surface, Fill fill) {
    const std::size_t rowBytes = std::size_t{surface.format->BytesPerPixel} * surface.w;
    return Picture::Packed({
        .width = surface.w,
        .height = surface.h,
        .repeatsAbove = [&](int y) { return std::memcmp(RowOf(surface, y), RowOf(surface, y - 1), rowBytes) == 0; },
        .fill = [&](int y, std::span<Pixel> row) { fill(RowOf(surface, y), row); },
    });
}

/// The picture from a surface of 32-bit pixels, through `toArgb`.
template <class ToArgb>
Asset<Picture> Premultiplied(const SDL_Surface& surface, ToArgb toArgb) {
    return Packed(surface, [&](const Uint8* source, std::span<Pixel> row) {
        const std::span pixels(reinterpret_cast<const std::uint32_t*>(source), row.size());
        std::ranges::transform(pixels, row.begin(),
                               [&](std::uint32_t pixel) { return PremultiplyMost(toArgb(pixel)); });
    });
}

/// The picture from bytes that index a palette, which may have one clear entry. Each colour is multiplied once.
Asset<Picture> FromPalette(SDL_Surface& surface) {
    std::array<Pixel, 256> colours{};
    const SDL_Palette& palette = *surface.format->palette;
    for (int index = 0; index < std::min(palette.ncolors, int{colours.size()}); ++index) {
        const SDL_Color& colour = palette.colors[index];
        colours[index] = PremultiplyMost(std::uint32_t{colour.a} << 24 | colour.r << 16 | colour.g << 8 | colour.b);
    }
    if (Uint32 clear = 0; SDL_GetColorKey(&surface, &clear) == 0) colours[clear & 0xff] = kClearPixel;
    return Packed(surface, [&](const Uint8* indices, std::span<Pixel> row) {
        std::ranges::transform(indices, indices + row.size(), row.begin(), [&](Uint8 index) { return colours[index]; });
    });
}

}  // namespace

Asset<Picture> ReadPicture(const std::filesystem::path& file) {
    const SurfaceHandle decoded = Decode(file);
    if (!decoded) Fail("read", file);
    const auto same = [](std::uint32_t pixel) { return pixel; };
    // Palettes and the two orders that decoders give are read as they stand; others are converted first.
    const Uint32 format = decoded->format->format;
    if (format == SDL_PIXELFORMAT_INDEX8) return FromPalette(*decoded);
    if (format == SDL_PIXELFORMAT_ARGB8888) return Premultiplied(*decoded, same);
    if (format == SDL_PIXELFORMAT_ABGR8888) {
        return Premultiplied(*decoded, [](std::uint32_t pixel) { return FromRgbaBytes(pixel); });
    }
    const SurfaceHandle converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) Fail("read", file);
    return Premultiplied(*converted, same);
}

void WritePng(const Picture& picture, const std::filesystem::path& file) {
    const SurfaceHandle surface = ToSurface(picture, SDL_PIXELFORMAT_XRGB8888);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("write", file);
}

}  // namespace tarvock
