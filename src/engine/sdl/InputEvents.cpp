/*
 * Sorts SDL events by type and passes them to the input system as key amounts, pointer positions,
 * wheel steps and a list of gamepads. Keys, buttons and sticks are looked up in tables, while
 * mouse and finger positions are converted from window to canvas coordinates first. The mouse
 * drives the main pointer and fingers take the slots after it. The held mouse button and the
 * finger in each slot are remembered between events, because later ones depend on them.
 */
#include "engine/sdl/InputEvents.h"

#include "engine/graphics/Screen.h"

namespace tarvock {
namespace {

struct KeyCode {
    int code;
    Key key;
};

constexpr KeyCode kKeyboard[] = {
    {SDL_SCANCODE_LEFT, Key::Left},      {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},      {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},   {SDL_SCANCODE_F10, Key::F10},       {SDL_SCANCODE_F11, Key::F11},
    {SDL_SCANCODE_F12, Key::F12},
};

constexpr KeyCode kMouseButtons[] = {
    {SDL_BUTTON_LEFT, Key::MouseLeft},
    {SDL_BUTTON_RIGHT, Key::MouseRight},
    {SDL_BUTTON_MIDDLE, Key::MouseMiddle},
};

constexpr KeyCode kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadA},
    {SDL_CONTROLLER_BUTTON_B, Key::PadB},
    {SDL_CONTROLLER_BUTTON_X, Key::PadX},
    {SDL_CONTROLLER_BUTTON_Y, Key::PadY},
    {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadLeftBumper},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadRightBumper},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
};

// An axis that goes both ways has a key in each table, one per direction. The triggers appear only
// among the positive ones.
constexpr KeyCode kNegativeAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, Key::StickLeft},
    {SDL_CONTROLLER_AXIS_LEFTY, Key::StickUp},
};

constexpr KeyCode kPositiveAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, Key::StickRight},
    {SDL_CONTROLLER_AXIS_LEFTY, Key::StickDown},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, Key::PadLeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, Key::PadRightTrigger},
};

// Codes that the table lacks are ignored. Buttons pass a bool, which arrives as 1 for pressed and
// 0 for released.
void Feed(InputSystem& input, std::span<const KeyCode> table, int code, float amount) {
    const auto found = std::ranges::find(table, code, &KeyCode::code);
    if (found != table.end()) input.FeedKey(found->key, amount);
}

Gamepad Identify(SDL_GameController* pad) {
    // SDL writes the GUID as 32 hexadecimal digits, and the last place holds the terminating zero.
    std::array<char, 33> guid{};
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(SDL_GameControllerGetJoystick(pad)), guid.data(), guid.size());
    const char* name = SDL_GameControllerName(pad);
    return {name ? name : "",
            fmt::format("{:04x}:{:04x}", SDL_GameControllerGetVendor(pad), SDL_GameControllerGetProduct(pad)),
            guid.data()};
}

Vec2 ToCanvas(Vec2 point, Vec2 windowSize) {
    return Screen::ToCanvas(point, RoundToInt(windowSize.x), RoundToInt(windowSize.y));
}

}  // namespace

void InputEvents::Take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return TakeKey(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return TakeMouseButton(event.button);
        case SDL_MOUSEMOTION:
            return TakeMousePosition(event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL:
            return input.FeedWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return TakeFinger(event.tfinger);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return Feed(input, kPadButtons, event.cbutton.button, event.cbutton.state == SDL_PRESSED);
        case SDL_CONTROLLERAXISMOTION:
            return TakePadAxis(event.caxis);
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            return OpenGamepads();
        default:
            return;
    }
}

// Forgets held contacts too: a finger still on the glass is ignored until it touches again, and a
// mouse still held counts as up until its next press.
void InputEvents::ReleaseAll() {
    input.ReleaseAll();
    isMouseDown = false;
    fingers = {};
}

void InputEvents::TakeKey(const SDL_KeyboardEvent& event) {
    // The system's auto-repeat would otherwise feed the same press again and again.
    if (event.repeat) return;
    const int code = event.keysym.scancode;
    const bool down = event.state == SDL_PRESSED;
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        // Works only while the engine's letter keys are consecutive from A to Z, as SDL's
        // scancodes are: C is two after A in both.
        input.FeedKey(static_cast<Key>(static_cast<int>(Key::A) + code - SDL_SCANCODE_A), down);
    } else {
        Feed(input, kKeyboard, code, down);
    }
}

void InputEvents::TakeMouseButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    Feed(input, kMouseButtons, event.button, down);
    // Set before the position is fed, so that the pointer goes down or up at the very place of the
    // click. Other buttons leave the pointer's state as it is.
    if (event.button == SDL_BUTTON_LEFT) isMouseDown = down;
    TakeMousePosition(event.x, event.y);
}

void InputEvents::TakeMousePosition(int x, int y) {
    input.FeedPointer(InputSystem::MainPointer(), ToCanvas(Vec2(x, y), WindowSize()), isMouseDown);
}

void InputEvents::TakeFinger(const SDL_TouchFingerEvent& event) {
    // A new finger takes the first free slot, and its later events find that slot by the finger's
    // id. The search starts past the main pointer, which belongs to the mouse.
    const auto slot = std::find_if(
        fingers.begin() + InputSystem::MainPointer() + 1, fingers.end(),
        [&](const auto& finger) { return event.type == SDL_FINGERDOWN ? !finger : finger == event.fingerId; });
    // With all slots taken a further finger is left out, and so are its moves and its release,
    // since no slot holds its id.
    if (slot == fingers.end()) return;
    const bool down = event.type != SDL_FINGERUP;
    *slot = down ? std::optional(event.fingerId) : std::nullopt;
    // SDL gives finger positions as fractions of the window, so they are scaled to window units
    // before the conversion.
    input.FeedPointer(slot - fingers.begin(), ToCanvas(Vec2(event.x, event.y) * WindowSize(), WindowSize()), down);
}

void InputEvents::TakePadAxis(const SDL_ControllerAxisEvent& event) {
    // A stick at rest is never quite in its middle.
    constexpr float kRestingAmount = 0.2f;
    // SDL's axis values run from -32768 to 32767, so full left comes out slightly beyond -1 and
    // needs the clamp below, while full right is exactly 1.
    const float amount = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    // Both directions are fed each time, so a stick that jumps from left to right also releases
    // left. At a value of -16384, left gets about 0.5 and right gets 0.
    Feed(input, kNegativeAxes, event.axis, -amount > kRestingAmount ? Clamp01(-amount) : 0);
    Feed(input, kPositiveAxes, event.axis, amount > kRestingAmount ? amount : 0);
}

void InputEvents::OpenGamepads() {
    decltype(gamepads) opened;
    std::vector<Gamepad> attached;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        SDL_GameController* pad = SDL_IsGameController(index) ? SDL_GameControllerOpen(index) : nullptr;
        if (!pad) continue;
        opened.emplace_back(pad);
        attached.push_back(Identify(pad));
    }
    // The new handles are opened before the old ones close. SDL counts how often a controller is
    // opened, so a pad that stays attached is not shut in between.
    gamepads = std::move(opened);
    input.FeedGamepads(std::move(attached));
}

Vec2 InputEvents::WindowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(&window, &width, &height);
    return Vec2(width, height);
}

}  // namespace tarvock
