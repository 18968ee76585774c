#pragma once

#include "engine/animation/Animator.h"

namespace tarvock {

class Player;

/// Throws the hero back up when he falls onto it. Rising or level, he passes through.
class Spring final : public Component {
public:
    bool playerCanUse = true;
    /// Has the state "Spring-Bounce".
    Ref<Animator> animator;

    static void Describe(Type<Spring>& type);

    void OnPlayerTrigger(Player& player);

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Marks a rung of a ladder. The ladder's graph takes the hero onto it; the rung itself does nothing.
class LadderTile final : public Component {
public:
    void MoveEntity(Collider& /*other*/) {}

private:
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
};

/// Checks, when a level is made, that its solid tilemap is set up to be stood on, and mends what it can.
class EnsureTilemapColliderEnabled final : public Component {
private:
    void OnCreate() override;
};

}  // namespace tarvock
