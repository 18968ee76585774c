#pragma once

#include "engine/physics/Collider.h"

namespace tarvock {

class Actor;

/// A solid that travels at a constant speed in whole pixels and turns back at bumpers. It takes each pixel first and
/// then moves the actors it carries by the same pixel through their own moves, so they keep their collision rules;
/// one that is blocked stays behind. It moves after the actors have made their own moves for the frame.
class MovingSolid : public Component {
public:
    /// Pixels per second.
    Vec2 Speed;
    /// What is less than a pixel, kept for the next frame.
    Vec2 movementCounter;
    Ref<SceneObject> SpriteHolder;
    Vec2 SpriteScale{1, 1};
    LayerMask bumper_layer;
    LayerMask entities_layer;
    Ref<Collider> myCollider;

    static void Describe(Type<MovingSolid>& type);

    /// Each returns whether a bumper stopped the move.
    bool MoveHPlatform(float moveH);
    bool MoveVPlatform(float moveV);
    bool MoveHExactPlatform(int moveH);
    bool MoveVExactPlatform(int moveV);

    /// Whether something of `layer` touches the side that `dir` points to.
    bool CheckColInDir(Vec2 dir, LayerMask layer);
    /// How many colliders of `layer` touch that side; they are left in `castResults`.
    int CheckColsInDirAll(Vec2 dir, LayerMask layer);
    void UpdateSprite();

protected:
    /// How far a probe reaches out from a side, and how far it keeps from the corners.
    MovingSolid(float probeDepth, float probeInset) : probeDepth(probeDepth), probeInset(probeInset) {}

    Phase LatePhase() const override { return Phase::LateCarriers; }
    std::span<Collider*> Found(int count) { return std::span(castResults).first(count); }

    std::array<Collider*, 10> castResults{};

private:
    void OnCreate() override;
    bool MoveExact(int pixels, int axis);
    /// Moves what it carries after it has taken one pixel along `step`.
    virtual void CarryActors(Vec2 step) = 0;
    Rect Probe(Vec2 dir) const;

    float probeDepth;
    float probeInset;
};

/// Carries what stands on it, squashes a moment when it turns, and may wait at a bumper until it is told to turn.
class MovingPlatform final : public MovingSolid {
public:
    bool AutoSwitchDirection = true;
    int numCollidersHit = 0;

    MovingPlatform() : MovingSolid(1, 1) {}
    static void Describe(Type<MovingPlatform>& type);

    void ToggleDirection() { Speed = -Speed; }
    void GetNumCollidersHit(Vec2 dir, LayerMask layer) { numCollidersHit = CheckColsInDirAll(dir, layer); }

private:
    void OnLateFrame() override;
    void CarryActors(Vec2 step) override;
};

/// A solid box: it carries what stands on it, shoves what touches its leading side and drags down what hangs below.
class MovingBlock final : public MovingSolid {
public:
    std::vector<Ref<Actor>> EntitiesOnTop;
    std::vector<Ref<Actor>> EntitiesOnBot;
    std::vector<Ref<Actor>> EntitiesOnRight;
    std::vector<Ref<Actor>> EntitiesOnLeft;

    MovingBlock() : MovingSolid(0.5f, 0.1f) {}

    /// The movers touching that side, each once, in the order found.
    std::vector<Ref<Actor>> GetEntitiesOnDir(Vec2 dir, LayerMask layer);

private:
    /// Refills `movers`, whose room is kept from frame to frame.
    void FindEntitiesOnDir(Vec2 dir, LayerMask layer, std::vector<Ref<Actor>>& movers);
    void OnLateFrame() override;
    void CarryActors(Vec2 step) override;
};

}  // namespace tarvock
