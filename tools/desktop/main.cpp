// Enlarges the game's pixel-art icon into the PNGs that a desktop shows, keeping its pixels square and sharp.

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Converts whatever format the file has to four bytes a pixel, which Enlarge relies on when it
// reads pixels as Uint32. The result is empty if decoding or converting fails.
Surface Load(const char* file) {
    const Surface decoded(IMG_Load(file), SDL_FreeSurface);
    return Surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                   SDL_FreeSurface);
}

/// Each pixel of `source` becomes a square of `factor` by `factor`, transparency included.
Surface Enlarge(const SDL_Surface& source, int factor) {
    Surface target(SDL_CreateRGBSurfaceWithFormat(0, source.w * factor, source.h * factor, 32, SDL_PIXELFORMAT_RGBA32),
                   SDL_FreeSurface);
    if (!target) return target;
    for (int y = 0; y < target->h; ++y) {
        // Goes over the target and looks back into the source. With a factor of 3, columns 0 to 2
        // read source column 0 and columns 3 to 5 read column 1. The pitch is in bytes and may
        // exceed the width, so it is divided by 4 to step in pixels.
        const auto* from = static_cast<const Uint32*>(source.pixels) + (y / factor) * (source.pitch / 4);
        auto* to = static_cast<Uint32*>(target->pixels) + y * (target->pitch / 4);
        for (int x = 0; x < target->w; ++x) to[x] = from[x / factor];
    }
    return target;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: tarvock-icon ICON.xpm SIZE OUTPUT.png\n";
        return EXIT_FAILURE;
    }
    const Surface icon = Load(argv[1]);
    if (!icon) {
        std::cerr << "cannot read " << argv[1] << ": " << SDL_GetError() << '\n';
        return EXIT_FAILURE;
    }
    const int size = std::atoi(argv[2]);
    // atoi gives 0 for text that is no number, which the first test turns away. For an icon 16
    // wide, 48 passes with a factor of 3, while 40 leaves a remainder.
    if (size < icon->w || size % icon->w != 0 || icon->w != icon->h) {
        std::cerr << "the size must be a whole multiple of the icon's, " << icon->w << '\n';
        return EXIT_FAILURE;
    }
    const Surface enlarged = Enlarge(*icon, size / icon->w);
    if (!enlarged || IMG_SavePNG(enlarged.get(), argv[3]) != 0) {
        std::cerr << "cannot write " << argv[3] << ": " << SDL_GetError() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
