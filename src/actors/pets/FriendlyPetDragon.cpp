/*
 * Limits the dragon's shots by a cooldown and gives each bolt fire, a lifetime and damage before
 * `LaunchAtTarget` sends it off.
 */
#include "actors/pets/FriendlyPetDragon.h"

#include "actors/projectiles/SimpleProjectile.h"

namespace tarvock {
namespace {

constexpr float kBoltLifetime = 2;
constexpr int kBoltDamage = 2;

}  // namespace

void FriendlyPetDragon::Attack() {
    if (AttackTimer > 0) return;
    // Restarted before the shot, so an attack without a target uses up the cooldown too.
    AttackTimer = AttackCooldownTimeInSecs;
    SpawnProjectile();
}

void FriendlyPetDragon::InitializeProjectile(SimpleProjectile& bolt) const {
    bolt.LifetimeInSecs = kBoltLifetime;
    bolt.Buff = std::make_unique<BuffFire>();
    LaunchAtTarget(bolt, bolt.Speed, kBoltDamage);
}

}  // namespace tarvock
