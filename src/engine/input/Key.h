#pragma once

#include <cstddef>

namespace tarvock {

/// Anything that can be pressed: a key, a mouse button, a gamepad's button or one direction of its stick.
/// Letters are places on the keyboard, named after a US layout.
enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Left, Right, Up, Down, Space, Enter, Escape, Shift, F10, F11, F12,
    MouseLeft, MouseRight, MouseMiddle,
    PadA, PadB, PadX, PadY, PadStart, PadLeftBumper, PadRightBumper, PadLeftTrigger, PadRightTrigger,
    PadLeft, PadRight, PadUp, PadDown, StickLeft, StickRight, StickUp, StickDown,
    // clang-format on
};

constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::StickDown) + 1;

enum class InputDevice { Keyboard, Mouse, Gamepad, Touch };

constexpr InputDevice DeviceOf(Key key) {
    if (key >= Key::PadA) {
        return InputDevice::Gamepad;
    }
    return key >= Key::MouseLeft ? InputDevice::Mouse : InputDevice::Keyboard;
}

}  // namespace tarvock
