#pragma once

#include "actors/health/HealthBase.h"

namespace tarvock {

class FlowGraphOwner;
class HealthBar;

/// The health of an object that a graph drives: it tells the graph of every hit and of its death.
class ScriptObjectHealth final : public HealthBase {
public:
    bool ShowDamageText = false;
    bool UseHealthBar = false;
    bool AcceptDamageOnlyFromPlayer = false;

    static void Describe(Type<ScriptObjectHealth>& type);

    bool CanTakeDamageFrom(const SceneObject* attacker, bool isAttackerPlayer) const override;
    bool TakeDamageHelper(int amount, bool isCriticalHit, bool ignoreInvincibility, bool isPlayerMelee) override;
    void Die() override;

private:
    void OnCreate() override;

    Ref<FlowGraphOwner> scriptGraphOwner;
    Ref<HealthBar> healthBar;
};

}  // namespace tarvock
