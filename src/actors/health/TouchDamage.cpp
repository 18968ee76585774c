/*
 * Turns trigger contacts into damage or death. `Hurt` chooses the amount by whether the victim is
 * the player, and the filters decide who counts as a victim. Contacts that repeat are held back by
 * the victim's own `TakeDamageHelper`.
 */
#include "actors/health/TouchDamage.h"

#include "actors/health/HealthBase.h"
#include "actors/projectiles/Projectile.h"
#include "core/Utils.h"
#include "engine/data/Type.h"
#include "engine/physics/Collider.h"

namespace tarvock {
namespace {

// Does not look at `dead`; `TakeDamageHelper` refuses the dead. Used directly, it also lets
// through a projectile that has health.
Ref<HealthBase> LivingVictimOf(const Collider& other) {
    return Utils::IsPet(&other) ? nullptr : other.GetComponent<HealthBase>();
}

void Hurt(const Collider& other, int damageToPlayer) {
    if (const Ref<HealthBase> victim = TouchVictimOf(other)) {
        victim->TakeDamage(victim->isPlayer ? damageToPlayer : kTouchDamageToOthers);
    }
}

}  // namespace

Ref<HealthBase> TouchVictimOf(const Collider& other) {
    return other.GetComponent<Projectile>() ? nullptr : LivingVictimOf(other);
}

void DamageHealthBaseOnTouch::OnTriggerEnter(Collider& other) {
    Hurt(other, 1);
}

void DamageHealthBaseOnTouchContinuously::Describe(Type<DamageHealthBaseOnTouchContinuously>& type) {
    type.Field("DamageToPlayer", &DamageHealthBaseOnTouchContinuously::DamageToPlayer);
}

void DamageHealthBaseOnTouchContinuously::OnTriggerStay(Collider& other) {
    Hurt(other, DamageToPlayer);
}

void KillEntityOnTouch::OnTriggerStay(Collider& other) {
    // Called again while the contact lasts, so a kill refused during the gap between damages can
    // succeed later.
    if (const Ref<HealthBase> victim = LivingVictimOf(other)) victim->Kill();
}

}  // namespace tarvock
