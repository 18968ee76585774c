#pragma once

#include "actors/TargetTracker.h"
#include "actors/abilities/AbilityBase.h"
#include "engine/data/Template.h"

namespace tarvock {

class SimpleProjectile;
class VisionRange;

/// Now and then a swing lets go a poisoned bolt that seeks the enemy in sight. Without one the bolt hangs in the air.
class PoisonSwordWeaponAbility final : public AbilityBase, private TargetTracker {
public:
    Asset<Template> ProjectileTemplate;
    Ref<SceneObject> ProjectileLaunchPos;

    static void Describe(Type<PoisonSwordWeaponAbility>& type);

    void SetEntity(tarvock::Entity* entity) override;
    void Activate() override;
    /// For the event of its sensor.
    void OnVisionRangeTriggered();

private:
    void InitializeProjectile(SimpleProjectile& bolt) const;

    Ref<VisionRange> visionRange;
    double nextProjectileAvailableTime = 0;
};

}  // namespace tarvock
