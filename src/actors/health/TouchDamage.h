#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

class HealthBase;

/// What a touch can hurt: the health of anything but a pet or a projectile.
Ref<HealthBase> TouchVictimOf(const Collider& other);
/// How much a hazard takes from anything that is not the player.
inline constexpr int kTouchDamageToOthers = 3;

/// Hurts what enters its trigger, but no pet and no projectile.
class DamageHealthBaseOnTouch final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// Goes on hurting what stays in its trigger, as often as that can be hurt.
class DamageHealthBaseOnTouchContinuously final : public Component {
public:
    int DamageToPlayer = 1;

    static void Describe(Type<DamageHealthBaseOnTouchContinuously>& type);

private:
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
};

/// Kills everything in its trigger but pets.
class KillEntityOnTouch final : public Component {
private:
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
};

}  // namespace tarvock
