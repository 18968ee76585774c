#include "engine/sdl/Window.h"

#include <csignal>
#include <thread>

#include "engine/graphics/Compositor.h"
#include "engine/graphics/Screen.h"
#include "engine/providers/Links.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/InputEvents.h"
#include "engine/sdl/Mixer.h"

namespace tarvock {
namespace {

constexpr int kStartHeight = 720;

/// SDL's video, for as long as this lives. It also turns SIGINT and SIGTERM into quit events.
struct Video {
    Video() {
        // A script that starts the game in the background leaves it ignoring SIGINT, which SDL would not undo.
        std::signal(SIGINT, SIG_DFL);
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Merely looking for a Wayland display where there is none writes to the terminal.
        if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        // With no display SDL falls back on drivers that open windows nobody can see.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0 ||
            SDL_strcmp(SDL_GetCurrentVideoDriver(), "dummy") == 0) {
            SDL_Quit();
            throw std::runtime_error("there is no display; tarvock-drive plays the game without one");
        }
        SDL_StopTextInput();
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

using WindowHandle = Handle<SDL_Window, SDL_DestroyWindow>;

WindowHandle Open(const char* title) {
    WindowHandle window(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         RoundToInt(kStartHeight * Screen::Aspect()), kStartHeight,
                                         SDL_WINDOW_RESIZABLE));
    if (!window) throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window.get(), Screen::kNarrowestCanvas, Screen::kCanvasHeight);
    return window;
}

bool IsFullScreenKey(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_RETURN &&
           (event.key.keysym.mod & KMOD_ALT);
}

}  // namespace

class Window::Parts {
public:
    Parts(const char* title, const char* iconPath) : window(Open(title)), inputEvents(*window) {
        if (const auto icon = Use<Resources>().TryLoad<Picture>(iconPath)) {
            SDL_SetWindowIcon(window.get(), ToSurface(*icon, SDL_PIXELFORMAT_ARGB8888).get());
        }
        Use<Links>().opener = [](const std::string& address) {
            if (SDL_OpenURL(address.c_str()) != 0) LogError("Cannot open {}: {}", address, SDL_GetError());
        };
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) LogWarning("No gamepads: {}", SDL_GetError());
    }

    void Run() {
        // The window has nothing in it until the first scene is loaded.
        Present();
        FramePacer pacer(FramePacer::Clock::now());
        while (!engine.IsQuitRequested()) {
            std::this_thread::sleep_until(pacer.NextFrame());
            for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
            const int due = pacer.TakeDueFrames(FramePacer::Clock::now(), Time::FrameRate());
            for (int frame = 0; frame < due; ++frame) engine.RunFrame();
            Present();
        }
    }

private:
    void Take(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            engine.RequestQuit();
        } else if (event.type == SDL_WINDOWEVENT) {
            // Whatever happened to the window, it is drawn whole again.
            keptSurface = nullptr;
            TakeWindowEvent(event.window);
        } else if (!IsFullScreenKey(event)) {
            inputEvents.Take(event);
        } else if (!event.key.repeat) {
            SDL_SetWindowFullscreen(window.get(), Has(SDL_WINDOW_FULLSCREEN) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        }
    }

    void TakeWindowEvent(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            inputEvents.ReleaseAll();
            engine.SetPaused(true);
        } else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            engine.SetPaused(false);
        } else if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED && !engine.GetDevice().IsMobile()) {
            // A phone or a tablet keeps its own screen, whatever window it is shown in.
            engine.GetDevice().screenSize = Vec2(std::max(1, event.data1), std::max(1, event.data2));
        }
    }

    void Present() {
        if (Has(SDL_WINDOW_MINIMIZED)) return;
        SDL_Surface* surface = SDL_GetWindowSurface(window.get());
        if (!surface) throw std::runtime_error(fmt::format("cannot draw in the window: {}", SDL_GetError()));
        const Uint32 format = surface->format->format;
        if (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888) {
            if (IsKept(*surface)) {
                Use<Compositor>().DrawChanges(RowsOf(*surface));
            } else {
                Use<Compositor>().Draw(RowsOf(*surface));
            }
            Keep(*surface);
        } else {
            Picture frame(surface->w, surface->h);
            Use<Compositor>().Draw(frame.Rows());
            SDL_BlitSurface(ToSurface(frame, SDL_PIXELFORMAT_XRGB8888).get(), nullptr, surface, nullptr);
        }
        SDL_UpdateWindowSurface(window.get());
    }

    bool Has(SDL_WindowFlags flag) const { return SDL_GetWindowFlags(window.get()) & flag; }

    /// Whether the surface still holds the frame drawn in it last. SDL makes it anew when the window changes size.
    bool IsKept(const SDL_Surface& surface) const {
        return &surface == keptSurface && surface.pixels == keptPixels && surface.w == keptSize.x &&
               surface.h == keptSize.y;
    }
    void Keep(const SDL_Surface& surface) {
        keptSurface = &surface;
        keptPixels = surface.pixels;
        keptSize = {surface.w, surface.h};
    }

    Engine& engine = Engine::Get();
    Video video;
    WindowHandle window;
    InputEvents inputEvents;
    Mixer mixer;
    const SDL_Surface* keptSurface = nullptr;
    const void* keptPixels = nullptr;
    SDL_Point keptSize{};
};

Window::Window(const char* title, const char* iconPath) : parts(std::make_unique<Parts>(title, iconPath)) {}

Window::~Window() = default;

void Window::Run() {
    parts->Run();
}

}  // namespace tarvock
