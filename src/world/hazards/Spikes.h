#pragma once

#include "engine/graphics/SpriteRenderer.h"

namespace tarvock {

class HealthBase;

/// Hurts whatever living thing enters it: a heart of the player's, three of anyone else's. Staying in does not hurt
/// again; each new entry does.
class Spike final : public Component {
public:
    enum class Directions { Up, Down, Left, Right };

    Directions direction = Directions::Up;
    bool isSetup = false;
    Ref<SpriteRenderer> Sprite;

    static void Describe(Type<Spike>& type);

    /// Called by the spike's data.
    void DelayedStart() {
        if (!isSetup) SetUp(direction);
    }
    /// Turns the spike to point that way.
    void SetUp(Directions dir);
    void OnPlayerTrigger(HealthBase& health);

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Spins for ever.
class RollingSpikes final : public Component {
public:
    /// Anticlockwise.
    float RotationSpeedDegreesPerSec = 180;

    static void Describe(Type<RollingSpikes>& type);

private:
    void OnFrame() override;
};

/// Lets its spikes drop when the player passes beneath. They stay where they fall.
class FallingSpikes final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tarvock
