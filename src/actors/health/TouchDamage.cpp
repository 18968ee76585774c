#include "actors/health/TouchDamage.h"

#include "actors/health/HealthBase.h"
#include "actors/projectiles/Projectile.h"
#include "core/Utils.h"
#include "engine/data/Type.h"
#include "engine/physics/Collider.h"

namespace tarvock {
namespace {

constexpr int kDamageToOthers = 3;

Ref<HealthBase> VictimOf(const Collider& other) {
    return Utils::IsPet(&other) ? nullptr : other.GetComponent<HealthBase>();
}

void Hurt(const Collider& other, int damageToPlayer) {
    const Ref<HealthBase> victim = VictimOf(other);
    if (!victim || other.GetComponent<Projectile>()) return;
    victim->TakeDamage(victim->isPlayer ? damageToPlayer : kDamageToOthers);
}

}  // namespace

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
    if (const Ref<HealthBase> victim = VictimOf(other)) victim->Kill();
}

}  // namespace tarvock
