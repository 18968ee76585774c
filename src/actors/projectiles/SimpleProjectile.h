#pragma once

#include "actors/buffs/Buff.h"
#include "actors/projectiles/Blow.h"
#include "engine/data/Template.h"

namespace tarvock {

/// A pooled shot that needs no graph: it flies straight or after a target until it hurts something or its time is up.
class SimpleProjectile final : public Component {
public:
    /// What the shooter says about one flight.
    struct Launch {
        int speed = 0;
        Vec2 direction;
        Ref<HealthBase> ownerHealth;
        int damage = 1;
        bool isCriticalHit = false;
        bool rotateWithDirection = false;
        Ref<SceneObject> target;
        bool followTarget = false;
        Vec2 targetOffset;

        /// A flight that follows a character.
        static Launch Homing(int speed, Vec2 direction, HealthBase* ownerHealth, int damage, SceneObject* target);
    };

    float LifetimeInSecs = 5;
    int Speed = 160;
    Vec2 Direction;
    int Damage = 1;
    bool IsCriticalHit = false;
    int NonPlayerDamageMult = 3;
    bool CanCollideWithGround = false;
    Ref<HealthBase> OwnerHealth;
    /// Goes to the first health that it touches.
    std::unique_ptr<tarvock::Buff> Buff;

    /// The effect, its offset and the sound of its end.
    std::string VfxId;
    Vec2 Offset;
    std::string SfxId;
    std::string TrailVFX;
    Vec2 TrailVFXOffset;

    static void Describe(Type<SimpleProjectile>& type);

    /// Takes one from the pool, has `prepare` place and initialise it, and switches it on. It may arrive in a later
    /// frame; `prepare` is not run if the shooter is gone by then.
    static void Fire(const Component& shooter, const Asset<Template>& source,
                     std::function<void(SimpleProjectile&)> prepare);

    /// Puts it there, upright and in a puff of smoke.
    void AppearAt(Vec2 position);
    void Initialize(const Launch& launch);
    void ResetHealth();
    void DestroyAndReturnToPool();
    void Kill() { DestroyAndReturnToPool(); }

private:
    void OnStart() override { lifeExpiryTime = Time::Now() + LifetimeInSecs; }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void Move();
    bool IsTouchingGround() const;

    Ref<SceneObject> Target;
    bool FollowTarget = false;
    Vec2 TargetOffset;
    double lifeExpiryTime = 0;
    AttachedEffect trail;
};

}  // namespace tarvock
