#pragma once

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/graphics/Picture.h"

namespace tarvock {

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

/// Owns one of SDL's objects.
template <typename T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;

/// The pixels of a surface with four bytes to each.
inline PixelRows RowsOf(SDL_Surface& surface) {
    return {static_cast<Pixel*>(surface.pixels), surface.w, surface.h, surface.pitch / int{sizeof(Pixel)}};
}

/// A copy of a picture, in ARGB8888 or XRGB8888; empty when SDL fails.
inline SurfaceHandle ToSurface(const Picture& picture, Uint32 format) {
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, picture.Width(), picture.Height(), 0, format));
    for (int y = 0; surface && y < picture.Height(); ++y) {
        std::ranges::copy(picture.Row(y), RowsOf(*surface).Row(y).begin());
    }
    return surface;
}

}  // namespace tarvock
