#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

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
