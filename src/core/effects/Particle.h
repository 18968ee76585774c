#pragma once

#include "engine/graphics/SpriteRenderer.h"

namespace tarvock {

/// A sprite that drifts in whole pixels, fades, and goes back to the pool. Each switching on is a new life.
class Particle final : public Component {
public:
    /// Pixels a frame.
    Vec2 Speed;
    /// Each life draws its speed along that axis from minus to plus `Speed`.
    bool randomRangeXSpeed = false;
    bool randomRangeYSpeed = false;
    /// Seconds; one of 0 never ends.
    float Life = 0;
    Color startingColor;
    Color finalColor;

    static void Describe(Type<Particle>& type);

    void DestroyMe();

private:
    void OnEnable() override;
    void OnFrame() override;
    void Begin();

    Ref<SpriteRenderer> renderer;
    bool hasBegun = false;
    float lifeLeft = 0;
    Vec2 velocity;
    /// The part of a pixel that it is owed.
    Vec2 movementCounter;
};

/// Gives its object back to the pool when the particle system on it has played out.
class ParticlePlayback final : public Component {
private:
    void OnCreate() override;
};

}  // namespace tarvock
