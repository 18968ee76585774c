#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace tarvock {
namespace detail {

inline constexpr int kLowestEnumValue = -1;
inline constexpr int kEnumValueCount = 128;

/// The compiler spells out a template's arguments in the function's name: a member as "Facings::Left", any other
/// value as a cast, "(Facings)7".
template <auto Value>
constexpr std::string_view MemberName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("Value = "));
    name = name.substr(0, name.find_first_of(";]"));
    name.remove_prefix(name.find_last_of(": ") + 1);
    return name.find(')') == std::string_view::npos ? name : std::string_view{};
}

template <class E, int... Index>
constexpr auto MemberNames(std::integer_sequence<int, Index...>) {
    return std::array{MemberName<static_cast<E>(Index + kLowestEnumValue)>()...};
}

template <class E>
inline constexpr auto kMemberNames = MemberNames<E>(std::make_integer_sequence<int, kEnumValueCount>{});

}  // namespace detail

/// The member name of an `enum class` value from -1 to 126; empty for any other value.
template <class E>
constexpr std::string_view EnumName(E value) {
    const int index = static_cast<int>(value) - detail::kLowestEnumValue;
    return index >= 0 && index < detail::kEnumValueCount ? detail::kMemberNames<E>[index] : std::string_view{};
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (int index = 0; index < detail::kEnumValueCount && !name.empty(); ++index) {
        if (detail::kMemberNames<E>[index] == name) return static_cast<E>(index + detail::kLowestEnumValue);
    }
    return std::nullopt;
}

}  // namespace tarvock
