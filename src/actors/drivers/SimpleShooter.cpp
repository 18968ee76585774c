/*
 * Fires homing bolts at the target and plays clips on a child's player. `SpawnProjectile` hands
 * each new bolt to the subclass's `InitializeProjectile`, which can pass it on to `LaunchAtTarget`
 * with its own speed and damage. `OnCreate` has to find the clip player before `OnStart` plays the
 * idle clip through it.
 */
#include "actors/drivers/SimpleShooter.h"

#include "actors/health/HealthBase.h"
#include "actors/projectiles/SimpleProjectile.h"
#include "core/GameManager.h"
#include "engine/data/Type.h"

namespace tarvock {

void SimpleShooter::Describe(Type<SimpleShooter>& type) {
    type.Base<SimpleEntity>();
    type.Field("ProjectileTemplate", &SimpleShooter::ProjectileTemplate);
    type.Field("ProjectileLaunchPos", &SimpleShooter::ProjectileLaunchPos);
    type.Field("IdleAnim", &SimpleShooter::IdleAnim);
    type.Operation("SpawnProjectile", &SimpleShooter::SpawnProjectile);
    type.Operation("LaunchProjectile", &SimpleShooter::SpawnProjectile);
    type.Operation("GoBackToIdle", &SimpleShooter::GoBackToIdle);
}

void SimpleShooter::OnCreate() {
    BaseAwake();
    Health = GetComponent<HealthBase>();
    clipPlayer = GetComponentInChildren<ClipPlayer>();
}

void SimpleShooter::PlayAnim(const Asset<SpriteClip>& clip) {
    // `std::exchange` stores the new clip and returns the old one, so the comparison is with the
    // previous request, even if that clip has ended.
    if (std::exchange(curAnim, clip) != clip) clipPlayer->Play(clip);
}

void SimpleShooter::SpawnProjectile() {
    if (!Target) return;
    GameManager::Me->PlaySound("CastSpell");
    SimpleProjectile::Fire(*this, ProjectileTemplate, [this](SimpleProjectile& bolt) { InitializeProjectile(bolt); });
}

void SimpleShooter::LaunchAtTarget(SimpleProjectile& bolt, int speed, int damage) const {
    // A negative x scale mirrors the character, so the sign turns the direction round to match the
    // way it faces.
    const Vec2 forward = Vec2::FromAngle(Owner().Rotation()) * Sign(Owner().LocalScale().x);
    bolt.AppearAt(ProjectileLaunchPos->Position());
    bolt.Initialize(SimpleProjectile::Launch::Homing(speed, forward, Health, damage, Target));
}

}  // namespace tarvock
