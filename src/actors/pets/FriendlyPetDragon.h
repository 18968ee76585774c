#pragma once

#include "actors/drivers/SimpleShooter.h"

namespace tarvock {

/// The little dragon, whose bolts seek their target and set it on fire.
class FriendlyPetDragon final : public SimpleShooter {
public:
    void Attack() override;

private:
    void OnFrame() override { BaseUpdate(); }
    void InitializeProjectile(SimpleProjectile& bolt) const override;
};

}  // namespace tarvock
