#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvock {

/// The kind of thing an object is to physics queries. The first, "Default", always exists.
struct Layer {
    int index = 0;

    /// Names the layers after "Default".
    static void Define(std::vector<std::string> names);
    static std::optional<Layer> Find(std::string_view name);

    bool operator==(const Layer&) const = default;
};

/// A set of layers.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static constexpr LayerMask Of(Layer layer) { return {1U << layer.index}; }
    /// Throws for a name that is not a layer.
    static LayerMask Named(std::initializer_list<std::string_view> names);

    constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace tarvock
