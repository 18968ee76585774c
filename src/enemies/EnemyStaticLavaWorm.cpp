/*
 * Runs two timers each frame, one for turning and one for attacks. An attack only starts the
 * animation, whose events launch the bolt.
 */
#include "enemies/EnemyStaticLavaWorm.h"

#include "actors/projectiles/SimpleProjectile.h"
#include "engine/data/Type.h"

namespace tarvock {

void EnemyStaticLavaWorm::Describe(Type<EnemyStaticLavaWorm>& type) {
    type.Base<SimpleShooter>();
    type.Field("ShootAnim", &EnemyStaticLavaWorm::ShootAnim);
}

void EnemyStaticLavaWorm::OnFrame() {
    constexpr double kTurnPeriod = 0.2;
    BaseUpdate();
    if (Time::Now() > updateTime) {
        UpdateFacing();
        updateTime = Time::Now() + kTurnPeriod;
    }
    // The cooldown restarts even with no target in view, so a player who steps into range may wait
    // up to a full cooldown for the first shot.
    if (Time::Now() > attackTime) {
        if (IsTargetInVisionRange) PlayAnim(ShootAnim);
        attackTime = Time::Now() + AttackCooldownTimeInSecs;
    }
}

void EnemyStaticLavaWorm::InitializeProjectile(SimpleProjectile& bolt) const {
    constexpr int kBoltSpeed = 60;
    LaunchAtTarget(bolt, kBoltSpeed, 1);
}

}  // namespace tarvock
