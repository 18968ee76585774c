/*
 * Requests a shot from the pool and, once it arrives, readies it in a fixed order: reset at the
 * barrel, the caller's callback, aiming, then activation. The request and the arrival may be
 * frames apart, so the gun's settings and its owner's facing are read on arrival. The owner is the
 * entity found among the parents unless SetOwner replaces it, and gunBarrel must be set before a
 * shot arrives.
 */
#include "actors/projectiles/ProjectileSpawner.h"

#include "actors/Entity.h"
#include "actors/health/HealthBase.h"
#include "actors/projectiles/Projectile.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/data/Type.h"

namespace tarvock {

void ProjectileSpawner::Describe(Type<ProjectileSpawner>& type) {
    type.Field("projectile", &ProjectileSpawner::projectile);
    type.Field("gunBarrel", &ProjectileSpawner::gunBarrel);
    type.Field("Angle", &ProjectileSpawner::Angle);
    type.Field("InitialSpeed", &ProjectileSpawner::InitialSpeed);
    type.Field("ArcHeightInTiles", &ProjectileSpawner::ArcHeightInTiles);
    type.Field("CustomParentObject", &ProjectileSpawner::CustomParentObject);
    type.Field("UseGunBarrelDirection", &ProjectileSpawner::UseGunBarrelDirection);
    type.Field("UseMirroredGunBarrelDirection", &ProjectileSpawner::UseMirroredGunBarrelDirection);
    type.Operation("InstantiateProjectile", &ProjectileSpawner::InstantiateProjectile);
}

void ProjectileSpawner::OnCreate() {
    ownerEntity = GetComponentInParent<Entity>();
}

void ProjectileSpawner::SetOwner(Entity* entity) {
    ownerEntity = entity;
}

void ProjectileSpawner::InstantiateProjectileWithCallback(LoadCallback projectileLoadCallback) {
    if (!projectile) return LogError("{} has no projectile to fire", Owner().Path());
    // The callback is kept in the gun and not in the request, so a shot still on its way uses the
    // latest one. Passing null removes it.
    loadCallback = std::move(projectileLoadCallback);
    const auto onArrival = [self = Ref(this)](Ref<SceneObject> object) {
        // The gun may be gone when the shot arrives; the object then goes back unused.
        if (!self) return Utils::ReturnToPoolOrDestroyObject(object);
        self->ProjectileLoadCallback(*object);
    };
    ObjectPoolManager::Me->GetPooledObject(projectile->Name(), onArrival, {}, projectile);
}

void ProjectileSpawner::ProjectileLoadCallback(SceneObject& object) {
    const Ref<Projectile> shot = object.GetComponent<Projectile>();
    if (!shot) {
        LogFault("{} fires {}, which is no Projectile", Owner().Path(), object.name);
        // An object of the wrong kind is destroyed instead of going back to the pool.
        return object.Destroy();
    }
    shot->ResetAt(gunBarrel->Position());
    if (loadCallback) loadCallback(*shot);

    // A gun without an entity acts as its own owner, so the health for the blow is then looked up
    // on the gun's object.
    SceneObject& owner = ownerEntity ? ownerEntity->Owner() : Owner();
    // Facing left mirrors the angle about the vertical: 30 degrees becomes 150.
    shot->InitProjectile({.owner = &owner,
                          .ownerHealth = owner.GetComponent<HealthBase>(),
                          .arcHeightInTiles = ArcHeightInTiles,
                          .scaleX = MirrorSign(),
                          .angle = IsFacingLeft() ? 180 - Angle : Angle,
                          .initialSpeed = InitialSpeed,
                          .gunBarrel = gunBarrel,
                          .dirBasedOnTarget = ownerEntity && ownerEntity->ProjectilesFaceTarget,
                          .overrideDir = OverrideDirection()});
    // Activation comes last, so the shot is not active before its damage, position and direction
    // are set.
    object.SetActive(true);
}

bool ProjectileSpawner::IsFacingLeft() const {
    return ownerEntity && ownerEntity->Facing == Facings::Left;
}

float ProjectileSpawner::MirrorSign() const {
    const SceneObject* mirror = CustomParentObject ? CustomParentObject : Owner().Parent();
    // Only the sign counts: a horizontal scale of -2 gives -1, which turns the shot without
    // changing its speed.
    return Sign((mirror ? *mirror : Owner()).LocalScale().x);
}

Vec2 ProjectileSpawner::OverrideDirection() const {
    const Vec2 alongBarrel = Vec2::FromAngle(gunBarrel->Rotation());
    // This flag wins if both are set. The mirrored form reverses the whole vector when facing
    // left, so (0.8, 0.6) becomes (-0.8, -0.6); with neither, the zero result tells Aim to use the
    // target or the mirror sign.
    if (UseGunBarrelDirection) return alongBarrel;
    if (UseMirroredGunBarrelDirection) return IsFacingLeft() ? -alongBarrel : alongBarrel;
    return {};
}

}  // namespace tarvock
