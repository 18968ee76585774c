#pragma once

#include "actors/abilities/AbilityBase.h"
#include "engine/data/Template.h"

namespace tarvock {

class SimpleProjectile;

/// One cast throws an orb; another, while it still flies, takes the player to it.
class TeleportAbility final : public AbilityBase {
public:
    Asset<Template> ProjectileTemplate;

    static void Describe(Type<TeleportAbility>& type);

    void Activate() override;

private:
    bool IsOrbFlying() const;
    void Throw();
    void InitializeProjectile(SimpleProjectile& orb);
    /// At the position or next to it, clear of the ground.
    std::optional<Vec2> FindRoomNear(Vec2 position) const;

    Ref<SimpleProjectile> lastProjectile;
};

}  // namespace tarvock
