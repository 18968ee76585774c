#pragma once

#include "actors/drivers/SimpleEntity.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/data/Template.h"

namespace tarvock {

class HealthBase;
class SimpleProjectile;

/// The little dragon, whose bolts seek their target and set it on fire.
class FriendlyPetDragon final : public SimpleEntity {
public:
    Asset<Template> ProjectileTemplate;
    Ref<SceneObject> ProjectileLaunchPos;
    Asset<SpriteClip> IdleAnim;

    static void Describe(Type<FriendlyPetDragon>& type);

    void Attack() override;
    void SpawnProjectile();
    void GoBackToIdle() { PlayAnim(IdleAnim); }
    void PlayAnim(const Asset<SpriteClip>& clip);

private:
    void OnCreate() override;
    void OnStart() override { GoBackToIdle(); }
    void OnFrame() override { BaseUpdate(); }
    void InitializeProjectile(SimpleProjectile& bolt) const;

    Ref<HealthBase> Health;
    Ref<ClipPlayer> clipPlayer;
    Asset<SpriteClip> curAnim;
};

}  // namespace tarvock
