/*
 * Runs a shot that needs no graph, from its request to its return to the pool. Fire gets the
 * object and lets the caller's prepare step set it up, usually through AppearAt and Initialize,
 * before it is activated. Each frame then checks the time limit, moves the shot and tests for
 * ground, while trigger contacts go through Blow to decide on damage. Expiry, ground, a successful
 * hit and Kill all end in DestroyAndReturnToPool.
 */
#include "actors/projectiles/SimpleProjectile.h"

#include "actors/health/HealthBase.h"
#include "core/GameManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/data/Type.h"
#include "engine/physics/Physics.h"

namespace tarvock {
namespace {

// The circle is centred on the shot's position, so the shot ends once ground lies within 10 units
// of it, before the centre gets there.
constexpr float kGroundTestRadius = 10;
/// A character's origin is at its feet.
constexpr Vec2 kHomingOffset{0, 4};

}  // namespace

SimpleProjectile::Launch SimpleProjectile::Launch::Homing(int speed, Vec2 direction, HealthBase* ownerHealth,
                                                          int damage, SceneObject* target) {
    // The direction does not steer this flight, since Move heads for the target instead. It is
    // still stored in Direction.
    return {.speed = speed,
            .direction = direction,
            .ownerHealth = ownerHealth,
            .damage = damage,
            .target = target,
            .followTarget = true,
            .targetOffset = kHomingOffset};
}

void SimpleProjectile::Describe(Type<SimpleProjectile>& type) {
    type.Field("LifetimeInSecs", &SimpleProjectile::LifetimeInSecs);
    type.Field("Speed", &SimpleProjectile::Speed);
    type.Field("Direction", &SimpleProjectile::Direction);
    type.Field("Damage", &SimpleProjectile::Damage);
    type.Field("IsCriticalHit", &SimpleProjectile::IsCriticalHit);
    type.Field("NonPlayerDamageMult", &SimpleProjectile::NonPlayerDamageMult);
    type.Field("CanCollideWithGround", &SimpleProjectile::CanCollideWithGround);
    type.Field("VfxId", &SimpleProjectile::VfxId);
    type.Field("Offset", &SimpleProjectile::Offset);
    type.Field("SfxId", &SimpleProjectile::SfxId);
    type.Field("TrailVFX", &SimpleProjectile::TrailVFX);
    type.Field("TrailVFXOffset", &SimpleProjectile::TrailVFXOffset);
    type.Operation("Kill", &SimpleProjectile::Kill);
    type.Operation("OnDeath", &SimpleProjectile::Kill);
}

void SimpleProjectile::Fire(const Component& shooter, const Asset<Template>& source,
                            std::function<void(SimpleProjectile&)> prepare) {
    const auto onArrival = [shooter = Ref(&shooter), prepare = std::move(prepare)](Ref<SceneObject> object) {
        if (!shooter) return Utils::ReturnToPoolOrDestroyObject(object);
        // The template must carry a SimpleProjectile, as the component is used without a check.
        // The step runs before activation, so the first active frame already has its launch data.
        prepare(*object->GetComponent<SimpleProjectile>());
        object->SetActive(true);
    };
    ObjectPoolManager::Me->GetPooledObject(source->Name(), onArrival, {}, source);
}

void SimpleProjectile::AppearAt(Vec2 position) {
    Owner().SetPosition(position);
    Owner().SetRotation(0);
    Utils::PlayVFX("Particles/Explosion_Smoke_Crate", position);
}

void SimpleProjectile::Initialize(const Launch& launch) {
    ResetHealth();
    Speed = launch.speed;
    Direction = launch.direction.Normalized();
    OwnerHealth = launch.ownerHealth;
    Damage = launch.damage;
    IsCriticalHit = launch.isCriticalHit;
    Target = launch.target;
    FollowTarget = launch.followTarget;
    TargetOffset = launch.targetOffset;
    // The limit is an absolute time, so each launch of a reused object must set it anew; the old
    // one may already have passed.
    lifeExpiryTime = Time::Now() + LifetimeInSecs;
    if (launch.rotateWithDirection) Owner().SetRotation(Direction.Angle());
    trail.Play(TrailVFX, Owner(), TrailVFXOffset);
}

void SimpleProjectile::ResetHealth() {
    if (const Ref<HealthBase> health = GetComponent<HealthBase>()) health->ResetHealth();
}

void SimpleProjectile::DestroyAndReturnToPool() {
    // Effect and sound come before the return, while the object still holds the position where the
    // shot ended.
    Utils::PlayVFX(VfxId, Owner().Position() + Offset);
    if (!SfxId.empty()) GameManager::Me->PlaySound(SfxId);
    Utils::ReturnToPoolOrDestroyObject(&Owner());
}

void SimpleProjectile::OnFrame() {
    // An expired shot ends before it moves, so it does not travel on its last frame.
    if (lifeExpiryTime <= Time::Now() || GameManager::Me->HasPlayStopped()) return DestroyAndReturnToPool();
    Move();
    if (CanCollideWithGround && IsTouchingGround()) DestroyAndReturnToPool();
}

void SimpleProjectile::Move() {
    // The step is a distance for this frame: at Speed 160, a frame of 0.05 seconds moves the shot
    // 8 units.
    const float step = Speed * Time::Delta();
    if (!FollowTarget) {
        Owner().Translate(Direction * step);
    } else if (Target) {
        Owner().SetPosition(MoveTowards(Owner().Position(), Target->Position() + TargetOffset, step));
    }
}

bool SimpleProjectile::IsTouchingGround() const {
    return Use<Physics>().AnyOverlap(Shape::Circle(Owner().Position(), kGroundTestRadius),
                                     GameManager::GetGroundLayerMask());
}

void SimpleProjectile::OnTriggerEnter(Collider& other) {
    const Blow blow{OwnerHealth, Damage, IsCriticalHit, NonPlayerDamageMult};
    const Ref<HealthBase> victim = blow.FindVictim(Owner(), other.Owner());
    if (!victim) return;
    const bool hasHurt = blow.Strike(*victim);
    // The buff is passed on even if the strike did no damage. Moving it out of the shot leaves
    // nothing for a later victim.
    if (Buff) victim->ApplyBuff(std::move(Buff));
    // A strike that was not taken leaves the shot flying, so it can still hurt something else.
    if (hasHurt) DestroyAndReturnToPool();
}

}  // namespace tarvock
