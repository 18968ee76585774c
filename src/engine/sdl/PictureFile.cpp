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

}  // namespace

Picture ReadPicture(const std::filesystem::path& file) {
    const SurfaceHandle decoded = Decode(file);
    const SurfaceHandle surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                                        : nullptr);
    if (!surface) Fail("read", file);
    Picture picture(surface->w, surface->h);
    for (int y = 0; y < picture.Height(); ++y) {
        std::ranges::transform(RowsOf(*surface).Row(y), picture.Rows().Row(y).begin(), Premultiply);
    }
    return picture;
}

void WritePng(const Picture& picture, const std::filesystem::path& file) {
    const SurfaceHandle surface = ToSurface(picture, SDL_PIXELFORMAT_XRGB8888);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("write", file);
}

}  // namespace tarvock
