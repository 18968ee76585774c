#pragma once

#include "actors/health/HealthBase.h"

namespace tarvock {

class Entity;
class SimpleEntity;

/// The health of a character. An enemy's grows with the world and the level; the player's follows the difficulty.
class Health final : public HealthBase {
public:
    /// Seconds from the death to `OnDeathEvent`.
    float DieEventsAfterTime = 1;

    static void Describe(Type<Health>& type);

    bool TakeDamageHelper(int amount, bool isCriticalHit, bool ignoreInvincibility, bool isPlayerMelee) override;
    bool TakeHeal(int amount) override;
    void Knockback(Vec2 attackerPosition) override;
    void Die() override;
    void ResetHealth() override;
    /// Shows the player's hearts on the HUD.
    void SetUIHealthBar();

private:
    void OnStart() override;
    void ScaleWithLevel();
    void ApplyPlayerRules();
    bool BelongsToPlayer() const;
    Routine DeathEventsRoutine(float delay);

    Ref<Entity> entity;
    Ref<SimpleEntity> simpleEntity;
};

}  // namespace tarvock
