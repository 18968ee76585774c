#pragma once

#include "actors/drivers/EntitySteps.h"
#include "engine/scene/Component.h"

namespace tarvock {

class HealthBase;

/// The base of the enemies that run a state machine beside their `Entity`. It makes them fall, move, turn and hurt on
/// touch; their states only set the speed and the facing.
class StateControlledEntity : public Component, protected EntitySteps {
public:
    static void Describe(Type<StateControlledEntity>& type);

    /// For the events of the health.
    virtual void OnDamageReceived() {}
    virtual void OnDead() {}

    void PlayAnim(std::string_view key, bool checkIfPlayingSameAnim = false);

    /// Deals the `DamageAmount` of `attacker`, or 1 without one.
    static void DamageHealthOfObject(const tarvock::Entity* attacker, const SceneObject& object);
    static void HandleCollisionWithPlayerOrPet(const tarvock::Entity& attacker, const SceneObject& object);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<tarvock::Entity> Entity;
    Ref<HealthBase> Health;
};

}  // namespace tarvock
