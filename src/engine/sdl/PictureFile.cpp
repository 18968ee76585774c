#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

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

/// The picture from a surface of 32-bit pixels, through `toArgb`.
template <class ToArgb>
Picture Premultiplied(SDL_Surface& surface, ToArgb toArgb) {
    Picture picture(surface.w, surface.h);
    for (int y = 0; y < picture.Height(); ++y) {
        std::ranges::transform(RowsOf(surface).Row(y), picture.Rows().Row(y).begin(),
                               [&](std::uint32_t pixel) { return PremultiplyMost(toArgb(pixel)); });
    }
    return picture;
}

}  // namespace

Picture ReadPicture(const std::filesystem::path& file) {
    const SurfaceHandle decoded = Decode(file);
    if (!decoded) Fail("read", file);
    const auto same = [](std::uint32_t pixel) { return pixel; };
    // The two orders that decoders give are read as they stand; others are converted first.
    if (decoded->format->format == SDL_PIXELFORMAT_ARGB8888) return Premultiplied(*decoded, same);
    if (decoded->format->format == SDL_PIXELFORMAT_ABGR8888) {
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
