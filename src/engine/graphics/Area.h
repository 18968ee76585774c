#pragma once

#include <algorithm>

namespace tarvock {

/// A rectangle of whole pixels in a picture, counted from its top-left corner.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int Right() const { return x + width; }
    constexpr int Bottom() const { return y + height; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

    constexpr Area Intersection(const Area& other) const {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        return {left, top, std::max(0, std::min(Right(), other.Right()) - left),
                std::max(0, std::min(Bottom(), other.Bottom()) - top)};
    }

    friend constexpr bool operator==(const Area&, const Area&) = default;
};

}  // namespace tarvock
