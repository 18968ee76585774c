/*
 * Turns named input actions into directions and button states, asking the InputSystem anew at each
 * call and keeping no input state here. Play and the menus have separate direction actions, and
 * EnableDisableMaps selects which category responds.
 */
#include "core/InputManager.h"

#include "engine/input/InputSystem.h"

namespace tarvock {
namespace {

constexpr int kGameplayCategory = 0;
constexpr int kMenuCategory = 1;

// Rounds an analogue axis to a whole step, so a slight tilt such as 0.3 gives 0 and -0.8 gives -1.
// The action name has to match one the InputSystem knows.
int DirectionOf(std::string_view action) {
    return RoundToInt(Use<InputSystem>().Axis(action));
}

}  // namespace

int InputManager::GetHorizDirection() const {
    return DirectionOf("Move Horizontal");
}

int InputManager::GetVertDirection() const {
    return DirectionOf("Move Vertical");
}

int InputManager::GetUIHorizontalDirection() const {
    return DirectionOf("UIHorizontal");
}

int InputManager::GetUIVerticalDirection() const {
    return DirectionOf("UIVertical");
}

bool InputManager::GetMeleeAttackDown() const {
    return Use<InputSystem>().WasPressed("Attack");
}

bool InputManager::GetRangedAttackDown() const {
    return Use<InputSystem>().WasPressed("Throw");
}

bool InputManager::GetDashDown() const {
    return Use<InputSystem>().WasPressed("Dash");
}

bool InputManager::GetJumpDown() const {
    return Use<InputSystem>().WasPressed("Jump");
}

// Stays true for as long as the button is down, unlike GetJumpDown, which reports the press.
bool InputManager::GetJump() const {
    return Use<InputSystem>().IsHeld("Jump");
}

bool InputManager::GetItemDown() const {
    return Use<InputSystem>().WasPressed("Item");
}

void InputManager::EnableDisableMaps(bool isUI) {
    Use<InputSystem>().SelectCategory(isUI ? kMenuCategory : kGameplayCategory);
}

void InputManager::OnCreate() {
    Me = this;
    // The gamepads are listed once, at creation; one plugged in later does not appear in this log.
    const std::vector<Gamepad>& gamepads = Use<InputSystem>().Gamepads();
    LogWarning("Joystick: {}", gamepads.size());
    for (const Gamepad& pad : gamepads) {
        LogWarning("Joystick name: {0}, hardware: {1}, {0}, guid: {2}", pad.name, pad.hardware, pad.guid);
    }
}

}  // namespace tarvock
