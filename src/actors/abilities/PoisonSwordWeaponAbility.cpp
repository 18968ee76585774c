/*
 * Launches a homing, poisoned bolt on a swing, at most once in two seconds. Between swings the
 * sensor's event keeps the inherited target up to date, and a launch takes whatever target is set
 * when its callback runs.
 */
#include "actors/abilities/PoisonSwordWeaponAbility.h"

#include "actors/projectiles/SimpleProjectile.h"
#include "actors/sensors/RangeSensors.h"
#include "engine/data/Type.h"

namespace tarvock {
namespace {

constexpr double kSecondsBetweenBolts = 2;
constexpr float kBoltLifetime = 2;
constexpr int kBoltSpeed = 80;
constexpr int kBoltDamage = 2;
constexpr float kPoisonDamagePerSecond = 3;
constexpr float kPoisonDuration = 3;

}  // namespace

void PoisonSwordWeaponAbility::Describe(Type<PoisonSwordWeaponAbility>& type) {
    type.Base<AbilityBase>();
    type.Field("ProjectileTemplate", &PoisonSwordWeaponAbility::ProjectileTemplate);
    type.Field("ProjectileLaunchPos", &PoisonSwordWeaponAbility::ProjectileLaunchPos);
    type.Operation("OnVisionRangeTriggered", &PoisonSwordWeaponAbility::OnVisionRangeTriggered);
}

void PoisonSwordWeaponAbility::SetEntity(tarvock::Entity* entity) {
    AbilityBase::SetEntity(entity);
    // Looked up only here, so sensor events that arrive earlier are ignored.
    visionRange = GetComponentInChildren<VisionRange>();
}

void PoisonSwordWeaponAbility::Activate() {
    // A swing that comes too early does nothing at all. The starting value of 0 lets the first one
    // through as soon as the clock is past 0.
    if (nextProjectileAvailableTime >= Time::Now()) return;
    SimpleProjectile::Fire(*this, ProjectileTemplate, [this](SimpleProjectile& bolt) { InitializeProjectile(bolt); });
    nextProjectileAvailableTime = Time::Now() + kSecondsBetweenBolts;
}

void PoisonSwordWeaponAbility::OnVisionRangeTriggered() {
    if (visionRange) NoteVisionRange(visionRange->IsPlayerInRange, visionRange->currentTargetCollider2D);
}

void PoisonSwordWeaponAbility::InitializeProjectile(SimpleProjectile& bolt) const {
    // Each bolt gets a poison of its own, because it takes over the ownership below.
    auto poison = std::make_unique<BuffPoison>();
    poison->DamagePerSecond = kPoisonDamagePerSecond;
    poison->Duration = kPoisonDuration;

    bolt.AppearAt(ProjectileLaunchPos->Position());
    bolt.LifetimeInSecs = kBoltLifetime;
    bolt.Buff = std::move(poison);
    // `Target` may be null here, when nothing is in sight; the bolt is launched all the same.
    bolt.Initialize(SimpleProjectile::Launch::Homing(kBoltSpeed, Forward(), EntityHealth, kBoltDamage, Target));
}

}  // namespace tarvock
