/*
 * Wires a character to its components and turns calls from graphs, health and animation into
 * actions. `OnCreate` collects the parts once, and the later methods skip whatever part was not
 * found, so a character can do without a health bar, a graph or a gun. Damage and healing reach
 * the bar from here, and state changes leave as named events to the graphs. The looks and the
 * equipment work on the same members.
 */
#include "actors/Entity.h"

#include "actors/health/FloatingBar.h"
#include "actors/health/Health.h"
#include "actors/pets/Pet.h"
#include "actors/projectiles/ProjectileSpawner.h"
#include "actors/sensors/RangeSensors.h"
#include "core/Utils.h"
#include "engine/data/Type.h"
#include "engine/graph/GraphOwner.h"
#include "engine/graphics/FollowCamera.h"

namespace tarvock {

void Entity::Describe(Type<Entity>& type) {
    // Brings in what `Actor` describes. The target members come from the other base,
    // `TargetTracker`, and are listed one by one below.
    type.Base<Actor>();
    type.Field("Gravity", &Entity::Gravity);
    type.Field("MaxFall", &Entity::MaxFall);
    type.Field("MaxRun", &Entity::MaxRun);
    type.Field("RunAccel", &Entity::RunAccel);
    type.Field("RunReduce", &Entity::RunReduce);
    type.Field("AirMult", &Entity::AirMult);
    type.Field("ExtraXToCheck", &Entity::ExtraXToCheck);
    type.Field("ThrowSpeedX", &Entity::ThrowSpeedX);
    type.Field("ThrowSpeedY", &Entity::ThrowSpeedY);
    type.Field("FallDueToGravity", &Entity::FallDueToGravity);
    type.Field("CanGetKnockedBack", &Entity::CanGetKnockedBack);
    type.Field("CollisionWithSolidLayerCausesDeath", &Entity::CollisionWithSolidLayerCausesDeath);
    type.Field("moveX", &Entity::moveX);
    type.Field("moveY", &Entity::moveY);
    type.Field("MeleeAttackDamage", &Entity::MeleeAttackDamage);
    type.Field("RangedAttackDamage", &Entity::RangedAttackDamage);
    type.Field("DamageAmount", &Entity::DamageAmount);
    type.Field("MeleeCritPercent", &Entity::MeleeCritPercent);
    type.Field("MeleeCritMultiplier", &Entity::MeleeCritMultiplier);
    type.Field("AbilityCritPercent", &Entity::AbilityCritPercent);
    type.Field("MeleeAttackCooldownTime", &Entity::MeleeAttackCooldownTime);
    type.Field("RangedAttackCooldownTime", &Entity::RangedAttackCooldownTime);
    type.Field("AttackTimer", &Entity::AttackTimer);
    type.Field("AttackIfInVisionRange", &Entity::AttackIfInVisionRange);
    type.Field("ProjectilesFaceTarget", &Entity::ProjectilesFaceTarget);
    type.Field("Facing", &Entity::Facing);
    type.Field("FaceTarget", &Entity::FaceTarget);
    type.Field("UseHealthBar", &Entity::UseHealthBar);
    type.Field("HasAnimations", &Entity::HasAnimations);
    type.Field("SpriteHolder", &Entity::SpriteHolder);
    type.Field("SpriteScale", &Entity::SpriteScale);
    type.Field("DeathVFX", &Entity::DeathVFX);
    type.Field("DeathVFXOffset", &Entity::DeathVFXOffset);
    type.Property("IsTargetInVisionRange", &Entity::IsTargetInVisionRange);
    type.Property("IsTargetInWeaponRange", &Entity::IsTargetInWeaponRange);
    type.Property("Target", &Entity::Target);
    type.Property("LastTargetPos", &Entity::LastTargetPos);
    type.Operation("IsInAttackRange", &Entity::IsInAttackRange);
    type.Operation("IsReadyToAttack", &Entity::IsReadyToAttack);
    type.Operation("GoToNormalState", &Entity::GoToNormalState);
    type.Operation("PerformEnemyMeleeAttack", &Entity::PerformEnemyMeleeAttack);
    type.Operation("Throw", &Entity::Throw);
    type.Operation("ShakeCamera", &Entity::ShakeCamera);
    type.Operation("SpawnProjectile", &Entity::SpawnProjectile);
    type.Operation("PlayAnim", &Entity::PlayAnim);
    type.Operation("IsPlayingAnim", &Entity::IsPlayingAnim);
    type.Operation("ShowSpriteHolder", &Entity::ShowSpriteHolder);
    type.Operation("DebugEquipNextWeapon", &Entity::DebugEquipNextWeapon);
}

void Entity::OnCreate() {
    // Finds the collider that the queries of `Actor` need, so an override has to keep this call.
    Actor::OnCreate();
    stateGraphOwner = GetComponent<StateGraphOwner>();
    scriptGraphOwner = GetComponent<FlowGraphOwner>();
    // Asks for a `Health`, though the slot holds any `HealthBase`. If there is none the slot is
    // null and bonuses to health and invincibility are skipped.
    healthBase = GetComponent<Health>();
    weaponRange = GetComponentInChildren<WeaponRange>();
    cameraImpulseSource = GetComponent<ImpulseSource>();
    // Must run before anything uses the skeleton, the clips or the projectile spawner, since it
    // fills those slots. `OnStart` relies on it as well.
    FindSpriteHolderParts();
    // `IsPlayer` is virtual and gives the derived answer here, which it would not do in the
    // constructor.
    if (IsPlayer()) pet = GetComponentInChildren<Pet>();
    if (pet) pet->PetOwner = this;
    if (UseHealthBar) healthBar = CreateFloatingBar(Owner());
}

void Entity::DamageReceived(int /*amount*/, int health, int maxHealth) {
    if (healthBar) healthBar->SetHealthAndShow(health, maxHealth);
    // Damage is announced to the script graph, whereas healing only updates the bar.
    if (scriptGraphOwner) scriptGraphOwner->SendEvent("entity.damage.received");
}

void Entity::HealingReceived(int /*amount*/, int health, int maxHealth) {
    if (healthBar) healthBar->SetHealthAndShow(health, maxHealth);
}

void Entity::Die() {
    // The base version just starts the effect at the offset from the character; it does not remove
    // the object.
    Utils::PlayVFX(DeathVFX, Owner().Position() + DeathVFXOffset);
}

void Entity::GoToNormalState() {
    if (stateGraphOwner) stateGraphOwner->SendEvent("entity.state.normal");
}

void Entity::PerformEnemyMeleeAttack() {
    // Uses `DamageAmount`, which equipping a weapon leaves alone; a weapon sets
    // `MeleeAttackDamage`.
    if (weaponRange) weaponRange->AttackEntitiesInRange(DamageAmount);
}

void Entity::Throw(int xMult, Vec2 throwerSpeed) {
    // Replaces the speed instead of adding to it, and the driver still has to move the character.
    // With the default 50 and 70, a thrower at (105, 0) and `xMult` 1 give (155, 70); `xMult` -1
    // gives (55, 70).
    Speed = throwerSpeed + Vec2{ThrowSpeedX * xMult, ThrowSpeedY};
}

void Entity::SpawnProjectile() {
    if (projectileSpawner) projectileSpawner->InstantiateProjectile();
    // The trail ends with the shot, even when there is no spawner.
    ResetWhoosh();
}

Vec2 Entity::GetGunPos() const {
    // Read anew at each call, so it follows the barrel. A caller cannot tell the zero of a missing
    // gun from a barrel at the origin.
    return projectileSpawner && projectileSpawner->gunBarrel ? projectileSpawner->gunBarrel->Position() : Vec2{};
}

void Entity::ShakeCamera() {
    if (cameraImpulseSource) cameraImpulseSource->Fire();
}

}  // namespace tarvock
