#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/input/Bindings.h"

namespace tarvock {

/// The mouse or a finger during one frame.
struct Pointer {
    /// On the widgets' canvas.
    Vec2 position;
    bool moved = false;
    bool pressed = false;
    bool held = false;
};

struct Gamepad {
    std::string name;
    /// Its maker's and model's numbers.
    std::string hardware;
    std::string guid;
};

/// What the player holds, as keys and pointers and as the named actions bound to them. The window or the driver
/// feeds it at any time; what the game reads changes only when a frame begins, and no press is too short to be seen.
class InputSystem final : public Service {
public:
    /// Pointer 0 is the mouse, the others are fingers.
    static constexpr std::size_t kMouse = 0;
    static constexpr std::size_t kPointerCount = 11;

    /// Takes its actions from the resource "Input/Bindings".
    InputSystem();

    /// The pointer that a mouse feeds: on a phone or a tablet, the first finger.
    static std::size_t MainPointer() { return Engine::Get().GetDevice().IsMobile() ? kMouse + 1 : kMouse; }

    /// The first key that moves an action in the direction of `sign`, whatever its category.
    std::optional<Key> KeyFor(std::string_view action, float sign = 1.0f) const;
    /// Only the actions of this category respond from now on; until one is selected, all do.
    void SelectCategory(int category) { selectedCategory = category; }
    /// While this is on, the widgets' own "UI" actions respond and no others, whatever category is selected.
    void SetWidgetsOnly(bool only) { isWidgetsOnly = only; }

    /// `amount` runs from 0 to 1 for sticks and triggers.
    void FeedKey(Key key, float amount);
    void FeedPointer(std::size_t index, Vec2 position, bool down);
    void FeedWheel(float notches);
    void FeedGamepads(std::vector<Gamepad> attached);
    void ReleaseAll();

    /// Adds an on-screen control's share to an action, for this frame.
    void Touch(std::string_view action, float amount);

    /// From -1 to 1. An unknown action reads as at rest.
    float Axis(std::string_view action) const;
    bool IsHeld(std::string_view action) const;
    bool WasPressed(std::string_view action) const;

    bool IsHeld(Key key) const;
    bool WasPressed(Key key) const;
    std::span<const Pointer, kPointerCount> Pointers() const { return pointers; }
    float Wheel() const { return wheel; }
    InputDevice LastDevice() const { return lastDevice; }
    const std::vector<Gamepad>& Gamepads() const { return gamepads; }

private:
    struct KeyState {
        float amount = 0.0f;
        bool pressed = false;
    };

    struct Action {
        Binding binding;
        float value = 0.0f;
        bool pressed = false;
        bool touched = false;
        bool wasTouched = false;
    };

    void OnFrameBegin() override;
    bool IsSelected(const Binding& binding) const;
    std::optional<std::size_t> IndexOf(std::string_view action) const;
    KeyState Strongest(std::span<const Key> candidates) const;

    std::array<KeyState, kKeyCount> fedKeys;
    std::array<KeyState, kKeyCount> keys;
    std::array<Pointer, kPointerCount> fedPointers;
    std::array<Pointer, kPointerCount> pointers;
    float fedWheel = 0.0f;
    float wheel = 0.0f;
    std::vector<Action> actions;
    std::optional<int> selectedCategory;
    bool isWidgetsOnly = false;
    InputDevice lastDevice;
    std::vector<Gamepad> gamepads;
};

}  // namespace tarvock
