#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace tarvock {

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

/// The pieces between separators, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The number, if the whole text is one and it is finite.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace tarvock
