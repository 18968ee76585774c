/*
 * Prepares a pooled shot for flight and gives it its starting speed. ResetAt must come first,
 * since it restores the speed that the last flight altered; InitProjectile then stores the launch
 * data, finds the target, aims and starts the trail. The two ApplyForce methods read that stored
 * launch, so they belong after it.
 */
#include "actors/projectiles/Projectile.h"

#include "actors/Entity.h"
#include "actors/health/ScriptObjectHealth.h"
#include "core/GameManager.h"
#include "engine/data/Type.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace tarvock {
namespace {

/// A character's origin is at its feet.
constexpr Vec2 kAimAboveTarget{0, 16};

}  // namespace

void Projectile::Describe(Type<Projectile>& type) {
    type.Field("Speed", &Projectile::Speed);
    type.Field("DamageOnHit", &Projectile::DamageOnHit);
    type.Field("IsCriticalDamage", &Projectile::IsCriticalDamage);
    type.Field("NonPlayerDamageMult", &Projectile::NonPlayerDamageMult);
    type.Field("TrailVFX", &Projectile::TrailVFX);
    type.Field("TrailVFXOffset", &Projectile::TrailVFXOffset);
    type.Field("LifeTimeInSecs", &Projectile::LifeTimeInSecs);
    type.Field("WallHitSFX", &Projectile::WallHitSFX);
    type.Field("DeathVFX", &Projectile::DeathVFX);
    type.Field("MuzzleVFX", &Projectile::MuzzleVFX);
    type.Field("SpawnOffset", &Projectile::SpawnOffset);
    type.Field("Target", &Projectile::Target);
}

void Projectile::OnCreate() {
    Rb2D = GetComponent<RigidBody>();
}

void Projectile::ResetAt(Vec2 position) {
    Owner().SetLocal({});
    Owner().SetPosition(position);
    // The speed is remembered once, as positive values, because Aim overwrites Speed. Otherwise a
    // mirrored shot at 120 would leave -120 behind, and the next mirrored flight would turn it
    // back to 120 and go the wrong way.
    if (InitialSpeed.IsZero()) InitialSpeed = {std::abs(Speed.x), std::abs(Speed.y)};
    Speed = InitialSpeed;
}

void Projectile::InitProjectile(const Launch& newLaunch) {
    ResetHealth();
    launch = newLaunch;
    const Ref<Entity> shooter = launch.owner ? launch.owner->GetComponent<Entity>() : nullptr;
    Target = shooter ? shooter->Target : nullptr;
    lastKnownTargetPos = shooter ? shooter->LastTargetPos : Vec2{};

    // The shot must be at the barrel before Aim runs, since the direction to the target is
    // measured from its position.
    if (launch.gunBarrel) Owner().SetPosition(launch.gunBarrel->Position());
    Aim();
    trail.Play(TrailVFX, Owner(), TrailVFXOffset);
}

void Projectile::ResetHealth() {
    if (const Ref<ScriptObjectHealth> health = GetComponent<ScriptObjectHealth>()) health->ResetHealth();
}

void Projectile::SetDamage(DamageRoll roll) {
    DamageOnHit = roll.damage;
    IsCriticalDamage = roll.isCritical;
}

void Projectile::Aim() {
    if (!launch.overrideDir.IsZero()) return FlyAlong(launch.overrideDir, launch.initialSpeed);
    // A target position of exactly (0, 0) counts as no target, as lastKnownTargetPos is zero
    // without a shooter.
    if (launch.dirBasedOnTarget && !TargetPos().IsZero()) {
        // A shot at (0, 16) with a target at (100, 0) gets the way (100, 0) and flies level; with
        // Speed.x at 120, its speed becomes (120, 0).
        return FlyAlong(TargetPos() + kAimAboveTarget - Owner().Position(), std::abs(Speed.x));
    }
    Speed.x *= launch.scaleX;
    Owner().SetLocalScale(Owner().LocalScale() * Vec2{launch.scaleX, 1});
}

void Projectile::FlyAlong(Vec2 direction, float speed) {
    Speed = direction.Normalized() * speed;
    Owner().SetRotation(Speed.Angle());
}

void Projectile::ApplyForceTrackingTarget() {
    ResetHealth();
    if (!Rb2D) return;
    const Vec2 from = launch.owner ? launch.owner->Position() : Owner().Position();
    Rb2D->velocity = CalculateLaunchVelocity(from, TargetPos(), GameManager::Me->TileSize.y * launch.arcHeightInTiles);
}

Vec2 Projectile::CalculateLaunchVelocity(Vec2 ownerPos, Vec2 targetPos, float maxHeight) {
    const Vec2 tile = GameManager::Me->TileSize;
    const float gravity = -Physics::kGravity.y;
    Vec2 way = targetPos - ownerPos;
    way.x -= Sign(way.x) * tile.x;

    // The peak must not lie below the target, or the second square root below would get a negative
    // number.
    const float height = maxHeight < way.y ? way.y + tile.y : maxHeight;
    // Time up to the peak plus time down to the target's height. With 16-unit tiles, gravity 100,
    // height 50 and a level target 96 to the right, way.x is 80 and the time is 1 + 1 = 2, which
    // gives a velocity of (40, 100).
    const float flightTime = std::sqrt(2 * height / gravity) + std::sqrt(2 * (height - way.y) / gravity);
    const Vec2 velocity{flightTime > 0 ? way.x / flightTime : 0, std::sqrt(2 * gravity * height)};
    LogInfo("Projectile velocityX: ({:.1f}, 0), velocityY: (0, {:.1f})", velocity.x, velocity.y);
    return velocity;
}

void Projectile::ApplyForceStaticAngleAndSpeed() {
    ResetHealth();
    StartRoutine(ApplyForceNextFrame());
}

Routine Projectile::ApplyForceNextFrame() {
    co_await NextFrame();
    ResetHealth();
    // The impulse adds to whatever velocity the body has, whereas ApplyForceTrackingTarget
    // replaces it. The angle and speed are read only now, a frame after the call.
    if (Rb2D) Rb2D->AddImpulse(Vec2::FromAngle(launch.angle) * launch.initialSpeed);
}

}  // namespace tarvock
