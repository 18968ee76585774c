/*
 * Joins a state machine's object to its `Entity`: the general step runs in the frame, and gravity,
 * movement and sprite follow in the late frame. A trigger contact goes through
 * `HandleCollisionWithPlayerOrPet` to `DamageHealthOfObject`, both static, so they also serve
 * callers without an instance.
 */
#include "actors/drivers/StateControlledEntity.h"

#include "actors/health/HealthBase.h"
#include "actors/player/Player.h"
#include "core/Utils.h"
#include "engine/data/Type.h"
#include "engine/physics/Collider.h"

namespace tarvock {

void StateControlledEntity::Describe(Type<StateControlledEntity>& type) {
    type.Operation("OnDamageReceived", &StateControlledEntity::OnDamageReceived);
    type.Operation("OnDead", &StateControlledEntity::OnDead);
}

void StateControlledEntity::PlayAnim(std::string_view key, bool checkIfPlayingSameAnim) {
    Entity->PlayAnim(key, checkIfPlayingSameAnim);
}

void StateControlledEntity::DamageHealthOfObject(const tarvock::Entity* attacker, const SceneObject& object) {
    const Ref<HealthBase> victim = object.GetComponent<HealthBase>();
    const int damage = attacker ? attacker->DamageAmount : 1;
    // Zero damage has to stop here: `HealthBase` would accept it as a hit, raise its event and
    // start the gap between damages.
    if (victim && damage != 0) victim->TakeDamage(damage);
}

void StateControlledEntity::HandleCollisionWithPlayerOrPet(const tarvock::Entity& attacker, const SceneObject& object) {
    // A dead attacker hurts nobody; one without health counts as alive.
    if (attacker.healthBase && attacker.healthBase->dead) return;
    if (Player::Of(object) || Utils::IsPet(&object)) DamageHealthOfObject(&attacker, object);
}

void StateControlledEntity::OnCreate() {
    // Within the class, plain `Entity` means the member, so the type needs its namespace.
    Entity = GetComponent<tarvock::Entity>();
    Health = GetComponent<HealthBase>();
}

void StateControlledEntity::OnFrame() {
    UpdateGeneral(*Entity);
}

void StateControlledEntity::OnLateFrame() {
    UpdateGravity(*Entity);
    UpdateGeneralMovement(*Entity);
    UpdateGeneralSprite(*Entity);
}

void StateControlledEntity::OnTriggerEnter(Collider& other) {
    HandleCollisionWithPlayerOrPet(*Entity, other.Owner());
}

}  // namespace tarvock
