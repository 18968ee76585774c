#pragma once

#include "actors/drivers/SimpleEntity.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/data/Template.h"

namespace tarvock {

class HealthBase;
class SimpleProjectile;

/// A small character, animated by clips, whose bolts follow its target: the turret and the pet dragon.
class SimpleShooter : public SimpleEntity {
public:
    Asset<Template> ProjectileTemplate;
    Ref<SceneObject> ProjectileLaunchPos;
    Asset<SpriteClip> IdleAnim;

    static void Describe(Type<SimpleShooter>& type);

    void SpawnProjectile();
    void GoBackToIdle() { PlayAnim(IdleAnim); }
    /// Does nothing for the clip that was asked for last.
    void PlayAnim(const Asset<SpriteClip>& clip);

protected:
    void LaunchAtTarget(SimpleProjectile& bolt, int speed, int damage) const;

private:
    virtual void InitializeProjectile(SimpleProjectile& bolt) const = 0;
    void OnCreate() override;
    void OnStart() override { GoBackToIdle(); }

    Ref<HealthBase> Health;
    Ref<ClipPlayer> clipPlayer;
    Asset<SpriteClip> curAnim;
};

}  // namespace tarvock
