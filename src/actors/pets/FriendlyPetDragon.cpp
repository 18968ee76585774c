#include "actors/pets/FriendlyPetDragon.h"

#include "actors/health/HealthBase.h"
#include "actors/projectiles/SimpleProjectile.h"
#include "core/GameManager.h"
#include "engine/data/Type.h"

namespace tarvock {
namespace {

constexpr float kBoltLifetime = 2;
constexpr int kBoltDamage = 2;

}  // namespace

void FriendlyPetDragon::Describe(Type<FriendlyPetDragon>& type) {
    type.Base<SimpleEntity>();
    type.Field("ProjectileTemplate", &FriendlyPetDragon::ProjectileTemplate);
    type.Field("ProjectileLaunchPos", &FriendlyPetDragon::ProjectileLaunchPos);
    type.Field("IdleAnim", &FriendlyPetDragon::IdleAnim);
    type.Operation("SpawnProjectile", &FriendlyPetDragon::SpawnProjectile);
    type.Operation("LaunchProjectile", &FriendlyPetDragon::SpawnProjectile);
    type.Operation("GoBackToIdle", &FriendlyPetDragon::GoBackToIdle);
}

void FriendlyPetDragon::OnCreate() {
    BaseAwake();
    Health = GetComponent<HealthBase>();
    clipPlayer = GetComponentInChildren<ClipPlayer>();
}

void FriendlyPetDragon::PlayAnim(const Asset<SpriteClip>& clip) {
    if (std::exchange(curAnim, clip) != clip) clipPlayer->Play(clip);
}

void FriendlyPetDragon::Attack() {
    if (AttackTimer > 0) return;
    AttackTimer = AttackCooldownTimeInSecs;
    SpawnProjectile();
}

void FriendlyPetDragon::SpawnProjectile() {
    if (!Target) return;
    GameManager::Me->PlaySound("CastSpell");
    SimpleProjectile::Fire(*this, ProjectileTemplate, [this](SimpleProjectile& bolt) { InitializeProjectile(bolt); });
}

void FriendlyPetDragon::InitializeProjectile(SimpleProjectile& bolt) const {
    const Vec2 forward = Vec2::FromAngle(Owner().Rotation()) * Sign(Owner().LocalScale().x);
    bolt.AppearAt(ProjectileLaunchPos->Position());
    bolt.LifetimeInSecs = kBoltLifetime;
    bolt.Buff = std::make_unique<BuffFire>();
    bolt.Initialize(SimpleProjectile::Launch::Homing(bolt.Speed, forward, Health, kBoltDamage, Target));
}

}  // namespace tarvock
