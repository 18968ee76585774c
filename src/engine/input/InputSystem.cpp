/*
 * Input passes through two stages: the Feed methods write to a fed copy of the keys, pointers and
 * wheel, and OnFrameBegin turns that copy into the snapshot that the game reads. The actions are
 * worked out there too, after the keys they depend on. Touch then adds to the actions directly, so
 * it has to run after OnFrameBegin and before the reads it should affect. The last device and the
 * list of gamepads skip the snapshot and change at once.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarvock {
namespace {

/// Beyond this a stick or a trigger counts as held.
constexpr float kHeldAmount = 0.5f;

std::size_t SlotOf(Key key) {
    return static_cast<std::size_t>(key);
}

}  // namespace

InputSystem::InputSystem()
    : lastDevice(Engine::Get().GetDevice().IsMobile() ? InputDevice::Touch : InputDevice::Keyboard) {
    const Asset<Bindings> bindings = Use<Resources>().Load<Bindings>("Input/Bindings");
    for (const Binding& binding : bindings->all) actions.push_back({binding});
}

std::optional<Key> InputSystem::KeyFor(std::string_view action, float sign) const {
    for (const Action& each : actions) {
        // A sign of 0 asks for the positive keys. A binding with no key on that side is passed
        // over, so a later one of the same name can still answer.
        const std::vector<Key>& bound = sign < 0.0f ? each.binding.negative : each.binding.positive;
        if (each.binding.action == action && !bound.empty()) return bound.front();
    }
    return std::nullopt;
}

void InputSystem::FeedKey(Key key, float amount) {
    KeyState& state = fedKeys[SlotOf(key)];
    // Only crossing the threshold is a press: a trigger that goes 0.3, 0.6, 0.9 presses once, at
    // 0.6, and must fall to 0.5 or less before it can press again.
    if (amount > kHeldAmount && state.amount <= kHeldAmount) {
        state.pressed = true;
        lastDevice = DeviceOf(key);
    }
    state.amount = amount;
}

void InputSystem::FeedPointer(std::size_t index, Vec2 position, bool down) {
    Pointer& pointer = fedPointers.at(index);
    if (down && !pointer.held) {
        pointer.pressed = true;
        lastDevice = index == kMouse ? InputDevice::Mouse : InputDevice::Touch;
    }
    pointer.moved |= position != pointer.position;
    pointer.position = position;
    pointer.held = down;
}

void InputSystem::FeedWheel(float notches) {
    fedWheel += notches;
}

void InputSystem::FeedGamepads(std::vector<Gamepad> attached) {
    // The cleared range runs to the end of the array, which relies on the gamepad keys standing
    // last in Key.
    if (attached.size() < gamepads.size()) {
        // A pad that is pulled out never reports its releases.
        std::fill(fedKeys.begin() + SlotOf(Key::PadA), fedKeys.end(), KeyState{});
    }
    gamepads = std::move(attached);
}

void InputSystem::ReleaseAll() {
    // The pressed flags stay, so that a press fed just before this still reaches the next frame.
    for (KeyState& key : fedKeys) key.amount = 0.0f;
    for (Pointer& pointer : fedPointers) pointer.held = false;
}

void InputSystem::OnFrameBegin() {
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        const bool pressed = std::exchange(fedKeys[i].pressed, false);
        // A key that went down and up between two frames has amount 0 by now. It reads as 1 for
        // this one frame, so that IsHeld agrees with WasPressed.
        const bool alreadyOver = pressed && fedKeys[i].amount <= kHeldAmount;
        keys[i] = {alreadyOver ? 1.0f : fedKeys[i].amount, pressed};
    }
    for (std::size_t i = 0; i < kPointerCount; ++i) {
        pointers[i] = fedPointers[i];
        pointers[i].held |= pointers[i].pressed;
        fedPointers[i].moved = fedPointers[i].pressed = false;
    }
    wheel = std::exchange(fedWheel, 0.0f);

    // Actions of other categories rest for the whole frame, so that the key that opens a menu cannot also close it.
    for (Action& action : actions) {
        const bool selected = IsSelected(action.binding);
        const KeyState positive = selected ? Strongest(action.binding.positive) : KeyState{};
        const KeyState negative = selected ? Strongest(action.binding.negative) : KeyState{};
        // Opposite keys work against each other: positive 0.4 and negative 1 give -0.6. A press
        // comes from the positive keys alone.
        action.value = positive.amount - negative.amount;
        action.pressed = positive.pressed;
        action.wasTouched = std::exchange(action.touched, false);
    }
}

void InputSystem::Touch(std::string_view action, float amount) {
    if (const auto index = IndexOf(action)) {
        Action& touched = actions[*index];
        touched.value = std::clamp(touched.value + amount, -1.0f, 1.0f);
        // A touch presses only if the frame before had none, so a control calls this in every
        // frame while it is held.
        touched.pressed |= amount > kHeldAmount && !touched.wasTouched;
        touched.touched = true;
    }
}

float InputSystem::Axis(std::string_view action) const {
    const auto index = IndexOf(action);
    return index ? actions[*index].value : 0.0f;
}

bool InputSystem::IsHeld(std::string_view action) const {
    return Axis(action) > kHeldAmount;
}

bool InputSystem::WasPressed(std::string_view action) const {
    const auto index = IndexOf(action);
    return index && actions[*index].pressed;
}

bool InputSystem::IsHeld(Key key) const {
    return keys[SlotOf(key)].amount > kHeldAmount;
}

bool InputSystem::WasPressed(Key key) const {
    return keys[SlotOf(key)].pressed;
}

bool InputSystem::IsSelected(const Binding& binding) const {
    if (isWidgetsOnly) return binding.action.starts_with("UI");
    return !selectedCategory || binding.category == selectedCategory;
}

std::optional<std::size_t> InputSystem::IndexOf(std::string_view action) const {
    for (std::size_t i = 0; i < actions.size(); ++i) {
        // Testing the selection first lets two categories use the same action name. With several
        // matches the first in the list answers.
        if (IsSelected(actions[i].binding) && actions[i].binding.action == action) return i;
    }
    return std::nullopt;
}

InputSystem::KeyState InputSystem::Strongest(std::span<const Key> candidates) const {
    KeyState strongest;
    for (const Key key : candidates) {
        // The amounts are not added up: two keys held at 1 for the same action still give 1.
        strongest.amount = std::max(strongest.amount, keys[SlotOf(key)].amount);
        strongest.pressed |= keys[SlotOf(key)].pressed;
    }
    return strongest;
}

}  // namespace tarvock
