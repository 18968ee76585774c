/*
 * Passes accepted hits and the death on to the flow graph, with an optional damage number and
 * floating bar. `OnCreate` finds the graph and makes the bar; both may be empty, and are tested
 * before each use.
 */
#include "actors/health/ScriptObjectHealth.h"

#include "actors/health/FloatingBar.h"
#include "engine/data/Type.h"
#include "engine/graph/GraphOwner.h"

namespace tarvock {

void ScriptObjectHealth::Describe(Type<ScriptObjectHealth>& type) {
    type.Base<HealthBase>();
    type.Field("ShowDamageText", &ScriptObjectHealth::ShowDamageText);
    type.Field("UseHealthBar", &ScriptObjectHealth::UseHealthBar);
    type.Field("AcceptDamageOnlyFromPlayer", &ScriptObjectHealth::AcceptDamageOnlyFromPlayer);
}

void ScriptObjectHealth::OnCreate() {
    scriptGraphOwner = GetComponent<FlowGraphOwner>();
    if (UseHealthBar) healthBar = CreateFloatingBar(Owner());
}

bool ScriptObjectHealth::CanTakeDamageFrom(const SceneObject*, bool isAttackerPlayer) const {
    // `TakeDamageHelper` does not ask this, so it counts only for callers that do so first.
    return isAttackerPlayer || !AcceptDamageOnlyFromPlayer;
}

bool ScriptObjectHealth::TakeDamageHelper(int amount, bool isCriticalHit, bool ignoreInvincibility,
                                          bool isPlayerMelee) {
    // A deadly hit runs `Die` inside this call, so the graph gets the death event before the
    // damage event.
    if (!HealthBase::TakeDamageHelper(amount, isCriticalHit, ignoreInvincibility, isPlayerMelee)) return false;
    if (ShowDamageText) ShowDamageNumber(amount, isCriticalHit);
    if (healthBar) healthBar->SetHealthAndShow(health, maxHealth);
    if (scriptGraphOwner) scriptGraphOwner->SendEvent("script.object.damage.received");
    return true;
}

void ScriptObjectHealth::Die() {
    HealthBase::Die();
    // Raised at once, with no delay between the death and the event.
    OnDeathEvent.Invoke();
    if (scriptGraphOwner) scriptGraphOwner->SendEvent("script.object.dead");
}

}  // namespace tarvock
