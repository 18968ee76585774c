#pragma once

#include "actors/drivers/SimpleShooter.h"

namespace tarvock {

/// A turret. It turns towards the player and spits slow bolts that follow him.
class EnemyStaticLavaWorm final : public SimpleShooter {
public:
    /// Its events launch the bolt and go back to idle.
    Asset<SpriteClip> ShootAnim;

    static void Describe(Type<EnemyStaticLavaWorm>& type);

private:
    void OnFrame() override;
    void InitializeProjectile(SimpleProjectile& bolt) const override;

    double updateTime = 0;
    double attackTime = 0;
};

}  // namespace tarvock
