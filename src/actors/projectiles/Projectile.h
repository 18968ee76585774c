#pragma once

#include "actors/DamageRoll.h"
#include "actors/projectiles/Blow.h"
#include "actors/projectiles/FollowTargetAndDie.h"

namespace tarvock {

class RigidBody;

/// A pooled shot that a `ProjectileSpawner` aims, and that its own graph moves, lands and ends.
class Projectile final : public Component {
public:
    /// What a gun tells the shot that it fires.
    struct Launch {
        Ref<SceneObject> owner;
        Ref<HealthBase> ownerHealth;
        float arcHeightInTiles = 0;
        /// -1 when the gun is mirrored, else 1.
        float scaleX = 1;
        float angle = 0;
        float initialSpeed = 0;
        Ref<SceneObject> gunBarrel;
        bool dirBasedOnTarget = false;
        /// Zero for none.
        Vec2 overrideDir;
    };

    Vec2 Speed;
    int DamageOnHit = 0;
    bool IsCriticalDamage = false;
    int NonPlayerDamageMult = 3;
    std::string TrailVFX;
    Vec2 TrailVFXOffset;

    // For the graph, which several projectiles may share.
    float LifeTimeInSecs = 7;
    std::string WallHitSFX = "SwordHit";
    std::string DeathVFX = "Particles/Explosion_Smoke_Crate";
    std::string MuzzleVFX = "Particles/Explosion_Smoke_Crate";
    Vec2 SpawnOffset;

    /// The owner's target when it fired.
    Ref<SceneObject> Target;

    static void Describe(Type<Projectile>& type);

    /// Undoes the last flight's turning and mirroring.
    void ResetAt(Vec2 position);
    void InitProjectile(const Launch& newLaunch);
    void ResetHealth();
    void SetDamage(DamageRoll roll);

    Ref<HealthBase> OwnerHealth() const { return launch.ownerHealth; }
    Blow GetBlow() const { return {launch.ownerHealth, DamageOnHit, IsCriticalDamage, NonPlayerDamageMult}; }

    /// Throws the body in an arc that comes down a tile short of the target.
    void ApplyForceTrackingTarget();
    /// Throws the body at the gun's angle and speed, in the next frame.
    void ApplyForceStaticAngleAndSpeed();

    /// For an arc `maxHeight` above its start, or a tile above the target if that is higher still.
    static Vec2 CalculateLaunchVelocity(Vec2 ownerPos, Vec2 targetPos, float maxHeight);

private:
    void OnCreate() override;
    void Aim();
    void FlyAlong(Vec2 direction, float speed);
    Vec2 TargetPos() const { return Target ? Target->Position() : lastKnownTargetPos; }
    Routine ApplyForceNextFrame();

    Launch launch;
    Vec2 InitialSpeed;
    Vec2 lastKnownTargetPos;
    Ref<RigidBody> Rb2D;
    AttachedEffect trail;
};

}  // namespace tarvock
