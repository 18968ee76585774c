#pragma once

#include <string_view>

namespace tarvock {

class Picture;

/// Hands a picture to the player, to pass on.
class Sharing {
public:
    virtual ~Sharing() = default;

    /// Throws std::runtime_error when it cannot.
    virtual void SharePicture(const Picture& picture, std::string_view name, std::string_view message) = 0;
};

}  // namespace tarvock
