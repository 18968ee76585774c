#pragma once

#include <memory>

namespace tarvock {

/// Shows the engine in a window, feeds it the player's input, and runs its frames at their proper pace.
class Window {
public:
    /// Throws if there is no display to open it on. The engine must outlive it.
    Window(const char* title, const char* iconPath);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Returns when the game or the player quits, or on SIGINT or SIGTERM.
    void Run();

private:
    class Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace tarvock
