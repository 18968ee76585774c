#pragma once

#include "actors/buffs/Buff.h"
#include "engine/data/EventList.h"
#include "engine/physics/Collider.h"

namespace tarvock {

/// The health of anything that can be hurt, in whole hearts. Every damage goes through `TakeDamageHelper`.
class HealthBase : public Component {
public:
    /// The gap, in seconds, within which only the player's sword can do further damage.
    static constexpr float TIME_BETWEEN_DAMAGES = 0.2f;

    EventList OnTakeDamageEvent;
    EventList OnTakeHealEvent;
    EventList OnDeathEvent;
    EventList OnDeathImmediateEvent;
    EventList OnHealthResetEvent;
    int maxHealth = 1;
    int health = 1;
    bool isInfiniteHealth = false;
    bool dead = false;
    bool isPlayer = false;
    bool invincible = false;
    bool becomeInvincibleOnHit = false;
    float invincibleTimeOnHit = 0.5f;
    bool CanDefendWithMelee = false;

    static void Describe(Type<HealthBase>& type);

    /// These return whether the damage or the heal was accepted.
    bool TakeDamage(int amount) { return TakeDamage(amount, false); }
    bool TakeDamage(int amount, bool isCriticalHit) { return TakeDamageHelper(amount, isCriticalHit, false, false); }
    bool Kill() { return TakeDamageHelper(maxHealth, false, true, false); }
    virtual bool TakeDamageHelper(int amount, bool isCriticalHit, bool ignoreInvincibility, bool isPlayerMelee);
    virtual bool TakeHeal(int amount);

    virtual bool CanTakeDamageFrom(const SceneObject* /*attacker*/, bool /*isAttackerPlayer*/) const { return true; }
    virtual void Knockback(Vec2 /*attackerPosition*/) {}
    virtual void Die();
    virtual void ResetHealth();

    bool HasMaxHealth() const { return health == maxHealth; }
    void SetHealth(int newHealth) { health = maxHealth = newHealth; }
    void SetInvincible(float time);
    /// Only a character takes one, and only one of each type at a time.
    void ApplyBuff(std::unique_ptr<Buff> buff);

    void SetDefenseWithMelee(float time);
    void ResetDefenseWithMelee() { swordDefenseTimer = 0; }
    bool IsDefendingWithMelee() const { return CanDefendWithMelee && swordDefenseTimer > 0; }

protected:
    void OnFrame() override;

    /// The object's own collider; empty if it has none.
    Ref<Collider> EnsureCollider();
    void ShowDamageNumber(int amount, bool isCriticalHit);

private:
    void UpdateBuffs();

    std::vector<std::unique_ptr<Buff>> buffs;
    Ref<Collider> myCollider;
    float invincibleTimer = 0;
    float swordDefenseTimer = 0;
    double nextAttackAvailableTime = 0;
};

}  // namespace tarvock
