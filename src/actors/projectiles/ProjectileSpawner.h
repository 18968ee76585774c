#pragma once

#include "engine/data/Template.h"

namespace tarvock {

class Entity;
class Projectile;

/// A character's gun: it takes a `Projectile` from the pool, puts it at the barrel and aims it.
class ProjectileSpawner final : public Component {
public:
    /// Gets the shot before it is aimed, to fill in its damage.
    using LoadCallback = std::function<void(Projectile&)>;

    Asset<Template> projectile;
    Ref<SceneObject> gunBarrel;
    /// Degrees, for an owner that faces right.
    float Angle = 0;
    float InitialSpeed = 0;
    float ArcHeightInTiles = 2;
    /// Mirrors the shots in place of the gun's parent.
    Ref<SceneObject> CustomParentObject;
    bool UseGunBarrelDirection = false;
    bool UseMirroredGunBarrelDirection = false;

    static void Describe(Type<ProjectileSpawner>& type);

    void SetOwner(Entity* entity);
    void InstantiateProjectile() { InstantiateProjectileWithCallback(nullptr); }
    /// The shot may arrive in a later frame. The callback serves every shot from now on, and goes with the gun.
    void InstantiateProjectileWithCallback(LoadCallback projectileLoadCallback);

private:
    void OnCreate() override;
    void ProjectileLoadCallback(SceneObject& object);
    bool IsFacingLeft() const;
    float MirrorSign() const;
    Vec2 OverrideDirection() const;

    Ref<Entity> ownerEntity;
    LoadCallback loadCallback;
};

}  // namespace tarvock
