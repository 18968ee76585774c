#pragma once

#include "engine/physics/Colliders.h"

namespace tarvock {

class Health;
class HealthBase;
class Player;

/// A character's melee strike: a trigger polygon that an animation event brings out for a few physics steps.
class HitBoxManager final : public Component {
public:
    /// The shape for when no weapon has given one.
    Ref<PolygonCollider> attack1;
    Ref<Health> owner;

    static void Describe(Type<HitBoxManager>& type);

    /// Every value opens the owner's defence window; all but 1 also strike.
    void SetHitBox(int val);
    void ClearHitBox();
    void SetColliderPath(std::vector<Vec2> path) { ColliderPath = std::move(path); }
    bool ColliderPathSet() const { return !ColliderPath.empty(); }

private:
    void OnStart() override;
    void OnFixedStep() override;
    void OnTriggerEnter(Collider& other) override;
    /// The owner, its pet and its shots.
    bool IsFriendly(const HealthBase& victim) const;
    void ShowPlayerHit() const;

    std::vector<Vec2> ColliderPath;
    Ref<PolygonCollider> localCollider;
    Ref<Player> ownerPlayer;
    int hitboxFixedFramesCounter = 0;
};

}  // namespace tarvock
