#pragma once

namespace tarvock {

/// The store's own dialog that asks the player for a rating.
class Rating {
public:
    virtual ~Rating() = default;

    /// The player has rated the game, or does not want to be asked.
    virtual bool IsDisabled() const = 0;
    virtual bool CanRequest() const = 0;
    virtual void Request() = 0;
};

}  // namespace tarvock
