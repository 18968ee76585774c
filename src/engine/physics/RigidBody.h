#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace tarvock {

/// Marks an object as one that moves, so that its colliders make contacts. A kinematic body is moved by code; a
/// dynamic one also falls, and bounces off the level as the upright box round its object's solid collider.
class RigidBody final : public Component {
public:
    enum class BodyType { Static, Kinematic, Dynamic };

    /// How far from an obstacle a body stops.
    static constexpr float kGap = 0.02f;

    BodyType bodyType = BodyType::Kinematic;
    Vec2 velocity;
    /// Degrees per second, anticlockwise.
    float angularVelocity = 0;
    float mass = 1;
    float gravityScale = 1;
    /// The share of its speed that a bounce keeps.
    float bounciness = 0.4f;
    /// Pixels per second squared, while it slides on the ground.
    float friction = 300;
    bool freezeRotation = false;
    LayerMask blockedBy;
    /// Layers that only stop it from above.
    LayerMask landsOn;

    static void Describe(Type<RigidBody>& type);

    void AddImpulse(Vec2 impulse) { velocity += impulse / mass; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFixedStep() override;

    /// What a step of a body that lies still depends on, besides the colliders round it.
    struct Settings {
        float gravityScale;
        float bounciness;
        float friction;
        LayerMask blockedBy;
        LayerMask landsOn;

        bool operator==(const Settings&) const = default;
    };

    struct Rest {
        /// The physics moment after its last step.
        std::uint64_t since;
        Settings settings;
    };

    void Step();
    /// Moves as far as it can, and returns whether that was all the way.
    bool Slide(Vec2 distance);
    bool IsBlocked(const Rect& box, LayerMask layers) const;
    void Land();
    Settings CurrentSettings() const { return {gravityScale, bounciness, friction, blockedBy, landsOn}; }
    /// A step would change nothing: it lay still through the last one, and nothing it could meet has changed since.
    bool LiesStill() const;

    Ref<Collider> solid;
    std::optional<Rest> rest;
};

}  // namespace tarvock
