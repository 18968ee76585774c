#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace tarvock {

/// Typed values by key, which read from and write to one flat JSON object.
class KeyValues {
public:
    using Pair = std::array<double, 2>;

    /// JSON of a shape that has no type here, kept so that it can be written back.
    struct Foreign {
        std::string json;
        friend bool operator==(const Foreign&, const Foreign&) = default;
    };

    using Entry = std::variant<bool, std::int64_t, double, std::string, Pair, Foreign>;
    using Entries = std::map<std::string, Entry, std::less<>>;

    enum class Layout { OneLine, Indented };

    /// Throws std::runtime_error unless the text is a JSON object.
    static KeyValues FromJson(std::string_view json);
    std::string ToJson(Layout layout) const;
    /// One value as JSON; "null" when the key is absent.
    std::string JsonOf(std::string_view key) const;

    bool Contains(std::string_view key) const { return entries.contains(key); }
    const Entries& All() const { return entries; }

    /// The value, or nothing when the key is absent or holds something that is not a `T`.
    template <typename T>
    std::optional<T> Find(std::string_view key) const {
        const auto found = entries.find(key);
        if (found == entries.end()) {
            return std::nullopt;
        }
        return std::visit([](const auto& stored) { return Convert<T>(stored); }, found->second);
    }

    template <typename T>
    T Get(std::string_view key, T fallback = {}) const {
        return Find<T>(key).value_or(std::move(fallback));
    }

    /// Returns whether that changed anything.
    bool Set(std::string_view key, Entry value);

    friend bool operator==(const KeyValues&, const KeyValues&) = default;

private:
    template <typename T, typename Stored>
    static std::optional<T> Convert(const Stored& stored) {
        constexpr bool kIsNumber = std::same_as<Stored, std::int64_t> || std::same_as<Stored, double>;
        if constexpr (std::same_as<T, Stored>) {
            return stored;
        } else if constexpr (std::same_as<T, int> && std::same_as<Stored, std::int64_t>) {
            return std::in_range<int>(stored) ? std::optional(static_cast<int>(stored)) : std::nullopt;
        } else if constexpr (std::floating_point<T> && kIsNumber) {
            const bool fits = std::abs(static_cast<double>(stored)) <= std::numeric_limits<T>::max();
            return fits ? std::optional(static_cast<T>(stored)) : std::nullopt;
        } else {
            return std::nullopt;
        }
    }

    Entries entries;
};

}  // namespace tarvock
