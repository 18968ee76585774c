#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

class Entity;
class HealthBase;
class Player;

/// The behaviour of an equipped ability or weapon, on the object that the item puts on its wearer.
class AbilityBase : public Component {
public:
    static void Describe(Type<AbilityBase>& type);

    virtual void SetEntity(tarvock::Entity* entity);
    void SetAsWeaponAbility() { IsWeaponAbility = true; }
    /// On every cast, or for a weapon on every swing.
    virtual void Activate() {}

protected:
    /// Plays the cast's sound, and returns whether the wearer can pay for it.
    bool BeginCast() const;
    void PayApples() const;
    /// Only players pay, and by default not for what their weapon does.
    virtual bool CostsApples() const { return !IsWeaponAbility; }
    /// Along the ground, the way the wearer looks.
    Vec2 Forward() const;

    Ref<tarvock::Entity> Entity;
    Ref<HealthBase> EntityHealth;
    /// The wearer, if that is the player.
    Ref<Player> player;
    bool IsWeaponAbility = false;
};

/// Gives the player a heart back, and costs nothing when none is missing.
class HealAbility final : public AbilityBase {
public:
    void Activate() override;
};

}  // namespace tarvock
