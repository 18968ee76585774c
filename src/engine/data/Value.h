#pragma once

#include <string>
#include <variant>

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace tarvock {

/// What passes between graphs, event bindings, the driver and the fields and operations they name. An enumeration
/// travels as its member's name, a component as its object.
using Value = std::variant<std::monostate, bool, int, float, std::string, Vec2, Ref<SceneObject>>;

/// The value as JSON; an object is its path.
std::string ToJson(const Value& value);

/// Whether values of the first one's kind can be given where the second one's kind is wanted.
bool IsConvertible(const Value& from, const Value& to);

template <class V>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

template <class V>
concept ValueType = std::is_arithmetic_v<V> || std::is_enum_v<V> || kIsRef<V> || std::same_as<V, Vec2> ||
    std::same_as<V, std::string> || std::same_as<V, std::string_view>;

template <ValueType V>
Value ToValue(const V& value) {
    if constexpr (std::is_enum_v<V>) {
        return std::string(EnumName(value));
    } else if constexpr (std::is_floating_point_v<V>) {
        return static_cast<float>(value);
    } else if constexpr (std::is_integral_v<V> && !std::same_as<V, bool>) {
        return static_cast<int>(value);
    } else if constexpr (std::same_as<V, std::string_view>) {
        return std::string(value);
    } else if constexpr (kIsRef<V> && !std::same_as<V, Ref<SceneObject>>) {
        return Ref<SceneObject>(value ? &value->Owner() : nullptr);
    } else {
        return value;
    }
}

/// Throws when the value is of another kind. A `string_view` looks into `value`.
template <ValueType V>
V FromValue(const Value& value) {
    if constexpr (std::is_enum_v<V>) {
        return ParseEnum<V>(std::get<std::string>(value)).value();
    } else if constexpr (std::is_arithmetic_v<V> && !std::same_as<V, bool>) {
        const int* whole = std::get_if<int>(&value);
        return whole ? static_cast<V>(*whole) : static_cast<V>(std::get<float>(value));
    } else if constexpr (std::same_as<V, std::string_view>) {
        return std::get<std::string>(value);
    } else if constexpr (kIsRef<V> && !std::same_as<V, Ref<SceneObject>>) {
        const auto& object = std::get<Ref<SceneObject>>(value);
        return object ? object->GetComponent<std::remove_reference_t<decltype(*V())>>() : V();
    } else {
        return std::get<V>(value);
    }
}

}  // namespace tarvock
