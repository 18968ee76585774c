#pragma once

#include "engine/input/InputSystem.h"
#include "engine/sdl/Handles.h"

namespace tarvock {

/// Turns SDL's events of keys, mouse, fingers and gamepads into the engine's input.
class InputEvents {
public:
    explicit InputEvents(SDL_Window& window) : window(window) {}

    void Take(const SDL_Event& event);
    void ReleaseAll();

private:
    void TakeKey(const SDL_KeyboardEvent& event);
    void TakeMouseButton(const SDL_MouseButtonEvent& event);
    void TakeMousePosition(int x, int y);
    void TakeFinger(const SDL_TouchFingerEvent& event);
    void TakePadAxis(const SDL_ControllerAxisEvent& event);
    void OpenGamepads();
    Vec2 WindowSize() const;

    SDL_Window& window;
    InputSystem& input = Use<InputSystem>();
    bool isMouseDown = false;
    /// The finger on each of the engine's pointers.
    std::array<std::optional<SDL_FingerID>, InputSystem::kPointerCount> fingers;
    std::vector<Handle<SDL_GameController, SDL_GameControllerClose>> gamepads;
};

}  // namespace tarvock
