/*
 * Decides in each frame whether a pet hunts or goes back to its player. The frame step looks for
 * prey first and falls back to following, and both ways move the pet by setting its position. A
 * shared timer keeps a strayed pet from hunting: the frame step sets and clears it, the late step
 * counts it down.
 */
#include "actors/pets/PetFollowPlayer.h"

#include "actors/drivers/SimpleEntity.h"
#include "actors/health/Health.h"
#include "actors/player/Player.h"
#include "actors/projectiles/Projectile.h"
#include "actors/projectiles/ProjectileSpawner.h"
#include "core/GameManager.h"
#include "engine/data/Type.h"

namespace tarvock {
namespace {

/// How long a pet that has strayed ignores enemies.
constexpr float kSecondsToReturn = 3;
constexpr float kDistanceFromPrey = 64;

}  // namespace

void PetFollowPlayer::Describe(Type<PetFollowPlayer>& type) {
    // Data knows this field as Owner, not as PetOwner.
    type.Field("Owner", &PetFollowPlayer::PetOwner);
    type.Field("DistanceToKeep", &PetFollowPlayer::DistanceToKeep);
    type.Field("MaxDistanceBeforeReturnToPlayer", &PetFollowPlayer::MaxDistanceBeforeReturnToPlayer);
    type.Field("ShouldAttackDirectly", &PetFollowPlayer::ShouldAttackDirectly);
    type.Field("ShouldGoToEnemyTarget", &PetFollowPlayer::ShouldGoToEnemyTarget);
}

void PetFollowPlayer::OnStart() {
    petEntity = GetComponent<Entity>();
    petSimpleEntity = GetComponent<SimpleEntity>();
    projectileSpawner = GetComponentInChildren<ProjectileSpawner>();
    if (petEntity) moveSpeed = petEntity->MaxRun;
    // Read second, so this speed wins should both components be present.
    if (petSimpleEntity) moveSpeed = petSimpleEntity->MoveSpeed;
}

void PetFollowPlayer::OnFrame() {
    // Once the GameManager holds another player, or the owner is gone, the pet removes itself.
    if (!PetOwner || (GameManager::Me && GameManager::Me->Player.Get() != PetOwner.Get())) return Owner().Destroy();

    const float distance = Distance(PetOwner->Owner().Position(), Owner().Position());
    // Set before the search, so that prey is refused in this very frame. With the defaults, a pet
    // 200 pixels away turns back; it may hunt again after 3 seconds within that range, or as soon
    // as it is within 32 pixels of the player.
    if (distance >= MaxDistanceBeforeReturnToPlayer) stopMovingToTargetTimer = kSecondsToReturn;
    if (const Ref<SceneObject> prey = FindPrey()) {
        Hunt(*prey);
    } else if (distance > DistanceToKeep) {
        MoveToward(PetOwner->Owner());
    } else {
        stopMovingToTargetTimer = 0;
    }
}

void PetFollowPlayer::OnLateFrame() {
    if (stopMovingToTargetTimer > 0) stopMovingToTargetTimer -= Time::Delta();
}

Ref<SceneObject> PetFollowPlayer::FindPrey() const {
    if (!ShouldGoToEnemyTarget || stopMovingToTargetTimer > 0) return nullptr;
    Ref<SceneObject> target;
    if (petEntity && petEntity->IsTargetInVisionRange) target = petEntity->Target;
    if (petSimpleEntity && petSimpleEntity->IsTargetInVisionRange) target = petSimpleEntity->Target;
    const Ref<Health> health = target ? target->GetComponent<Health>() : nullptr;
    return health && !health->dead ? target : nullptr;
}

void PetFollowPlayer::Hunt(const SceneObject& prey) {
    // Prey comes from the target of one of the two, so one of them is set here. Until the attack
    // is ready the pet closes in to 64 pixels; then it attacks from where it is.
    if (!(petSimpleEntity ? petSimpleEntity->IsReadyToAttack() : petEntity->IsReadyToAttack())) {
        if (Distance(Owner().Position(), prey.Position()) > kDistanceFromPrey) MoveToward(prey);
    } else if (ShouldAttackDirectly) {
        petSimpleEntity ? petSimpleEntity->Attack() : Shoot();
    }
}

void PetFollowPlayer::Shoot() {
    petEntity->AttackTimer = petEntity->RangedAttackCooldownTime;
    projectileSpawner->InstantiateProjectileWithCallback([damage = petEntity->RangedAttackDamage](Projectile& shot) {
        shot.DamageOnHit = damage;
        shot.NonPlayerDamageMult = 1;
    });
    GameManager::Me->PlaySound("CastSpell");
}

void PetFollowPlayer::MoveToward(const SceneObject& object) {
    const Facings facing = FacingOf(object.Position().x - Owner().Position().x);
    if (petEntity) petEntity->Facing = facing;
    if (petSimpleEntity) petSimpleEntity->SetLocalScale(Vec2(DirectionOf(facing), Owner().LocalScale().y));
    // Walls are not asked about. At a speed of 60, a frame of 0.02 seconds allows a step of 1.2
    // pixels.
    Owner().SetPosition(MoveTowards(Owner().Position(), object.Position(), moveSpeed * Time::Delta()));
}

}  // namespace tarvock
