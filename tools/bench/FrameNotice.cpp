// Loaded ahead of SDL into the real program by the benchmark. When the first frame that is not all one colour has
// been shown, it writes the monotonic clock in nanoseconds to the file that TARVOCK_FRAME_NOTICE names.

#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

bool HasSomethingInIt(SDL_Surface* surface) {
    if (!surface || surface->format->BytesPerPixel != 4) return true;
    const auto* rows = static_cast<const unsigned char*>(surface->pixels);
    const Uint32 first = *reinterpret_cast<const Uint32*>(rows);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(rows + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if (row[x] != first) return true;
        }
    }
    return false;
}

bool noticed = false;

}  // namespace

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
    using Update = int (*)(SDL_Window*);
    static const auto update = reinterpret_cast<Update>(dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface"));
    const int result = update(window);
    const char* file = std::getenv("TARVOCK_FRAME_NOTICE");
    if (!noticed && file && HasSomethingInIt(SDL_GetWindowSurface(window))) {
        noticed = true;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        if (FILE* notice = std::fopen(file, "w")) {
            std::fprintf(notice, "%lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
            std::fclose(notice);
        }
    }
    return result;
}
