/*
 * Launches projectiles through spawners and sets the damage of each shot in a callback.
 * `SetEntity` has to come before a cast, because it gives the spawners their owner and the
 * callbacks read the wearer. The abilities differ in how they pay: the fireballs once after all
 * three launches, the spike in its shot's callback, and the wave not at all.
 */
#include "actors/abilities/ThrowAbilities.h"

#include "actors/DamageRoll.h"
#include "actors/Entity.h"
#include "actors/projectiles/Projectile.h"
#include "actors/projectiles/ProjectileSpawner.h"
#include "core/Utils.h"
#include "engine/data/Type.h"

namespace tarvock {
namespace {

constexpr float kNarrowestSweep = 10;
constexpr float kWidestSweep = 90;
/// How long the arrow rests after a throw.
constexpr float kSweepPause = 0.3f;
constexpr float kUnarmedCritMultiplier = 1.5f;

/// Goes up to `length` and back down to 0, again and again.
float PingPong(float value, float length) {
    // With a length of 120, a value of 30 gives 30, 150 gives 120 - |150 - 120| = 90, and 240 is
    // back at 0. The value must not be negative, or the result drops below 0.
    return length - std::abs(std::fmod(value, 2 * length) - length);
}

}  // namespace

void MultiAngleFireballThrow::Describe(Type<MultiAngleFireballThrow>& type) {
    type.Base<AbilityBase>();
    type.Field("projectileSpawnerAngle45Up", &MultiAngleFireballThrow::projectileSpawnerAngle45Up);
    type.Field("projectileSpawnerAngle45Down", &MultiAngleFireballThrow::projectileSpawnerAngle45Down);
    type.Field("projectileSpawnerAngle0", &MultiAngleFireballThrow::projectileSpawnerAngle0);
    type.Field("Cooldown", &MultiAngleFireballThrow::Cooldown);
}

void MultiAngleFireballThrow::SetEntity(tarvock::Entity* entity) {
    AbilityBase::SetEntity(entity);
    for (const Ref<ProjectileSpawner>& gun : Guns()) gun->SetOwner(entity);
}

void MultiAngleFireballThrow::Activate() {
    // The cooldown is tested first, so a cast during it makes no sound and shows no message about
    // apples.
    if (cooldownEndTime > Time::Now() || !BeginCast()) return;
    for (const Ref<ProjectileSpawner>& gun : Guns()) {
        gun->InstantiateProjectileWithCallback([this](Projectile& shot) { ProjectileLoadCallback(shot); });
    }
    PayApples();
    cooldownEndTime = Time::Now() + Cooldown;
}

std::array<Ref<ProjectileSpawner>, 3> MultiAngleFireballThrow::Guns() const {
    return {projectileSpawnerAngle0, projectileSpawnerAngle45Up, projectileSpawnerAngle45Down};
}

void MultiAngleFireballThrow::ProjectileLoadCallback(Projectile& shot) const {
    // Each of the three shots rolls for itself. As a weapon's ability this needs an equipped
    // weapon, whose damage it rolls with the melee chance.
    shot.SetDamage(IsWeaponAbility ? RollDamage(*Entity->EquippedWeapon, Entity->MeleeCritPercent)
                                   : RollAbilityDamage(*Entity));
}

void ArcSpikeThrow::Describe(Type<ArcSpikeThrow>& type) {
    type.Base<AbilityBase>();
    type.Field("rotationSpeed", &ArcSpikeThrow::rotationSpeed);
    type.Field("maxRotationDegrees", &ArcSpikeThrow::maxRotationDegrees);
}

void ArcSpikeThrow::SetEntity(tarvock::Entity* entity) {
    AbilityBase::SetEntity(entity);
    projectileSpawner = GetComponent<ProjectileSpawner>();
    projectileSpawner->SetOwner(entity);
}

void ArcSpikeThrow::Activate() {
    if (!BeginCast()) return;
    projectileSpawner->InstantiateProjectileWithCallback([this](Projectile& shot) { ProjectileLoadCallback(shot); });
    // Set anew by each throw, so throwing again during the rest prolongs it.
    pauseRotationTime = kSweepPause;
}

void ArcSpikeThrow::OnStart() {
    arrow = Utils::FindChildObject(&Owner(), "Arrow");
    // The lower bound also keeps the sweep's length above 0, which `PingPong` needs, since it
    // takes a remainder by twice that length.
    maxRotationDegrees = std::clamp(maxRotationDegrees, kNarrowestSweep, kWidestSweep);
}

void ArcSpikeThrow::OnFrame() {
    if (pauseRotationTime > 0) pauseRotationTime -= Time::Delta();
    // A second test rather than an else, so the sweep goes on in the very frame in which the pause
    // runs out.
    if (pauseRotationTime <= 0) pingPongTimer += rotationSpeed * Time::Delta();
}

void ArcSpikeThrow::OnLateFrame() {
    if (!Entity) return;
    // The wearer's scale, twice over, undoes its mirroring, so that the barrel's angle is the angle of the throw.
    Owner().SetLocalScale(Entity->Owner().LocalScale());
    // Shifts the sweep to either side of 0. With a maximum of 60 the timer swings between 0 and
    // 120, so at 0 the angle is -60 and at 90 it is 30.
    const float angle = PingPong(pingPongTimer, 2 * maxRotationDegrees) - maxRotationDegrees;
    // For a wearer facing left the angle is mirrored at the vertical: 30 becomes 150, equally
    // steep on the other side.
    Owner().SetRotation(Entity->Facing == Facings::Right ? angle : 180 - angle);
    // The arrow shows only while the wearer's sprite does.
    if (arrow) arrow->SetActive(Entity->SpriteHolder->IsActive());
}

void ArcSpikeThrow::ProjectileLoadCallback(Projectile& shot) const {
    shot.SetDamage(RollAbilityDamage(*Entity));
    // Paid here and not in `Activate`, so the price falls due when there is a shot.
    PayApples();
}

void EnergyWaveWeaponAbility::Describe(Type<EnergyWaveWeaponAbility>& type) {
    type.Base<AbilityBase>();
    type.Field("projectileSpawner", &EnergyWaveWeaponAbility::projectileSpawner);
}

void EnergyWaveWeaponAbility::SetEntity(tarvock::Entity* entity) {
    AbilityBase::SetEntity(entity);
    projectileSpawner->SetOwner(entity);
}

void EnergyWaveWeaponAbility::Activate() {
    if (!BeginCast()) return;
    projectileSpawner->InstantiateProjectileWithCallback([this](Projectile& shot) { ProjectileLoadCallback(shot); });
}

void EnergyWaveWeaponAbility::ProjectileLoadCallback(Projectile& shot) const {
    // The ability's critical chance applies even when the damage comes from the weapon. Without a
    // weapon, the wearer's ranged damage and a fixed multiplier take its place.
    const float chance = Entity->AbilityCritPercent;
    shot.SetDamage(Entity->EquippedWeapon ? RollDamage(*Entity->EquippedWeapon, chance)
                                          : RollDamage(Entity->RangedAttackDamage, chance, kUnarmedCritMultiplier));
}

}  // namespace tarvock
