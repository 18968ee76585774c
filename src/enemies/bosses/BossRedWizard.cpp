/*
 * Drives a boss that starts out walking back and forth and, whenever it is put to rest, walks on
 * once UpdateRest reports the rest over. Damage and death reach it through the Health events bound
 * in OnStart.
 */
#include "enemies/bosses/BossRedWizard.h"

#include "actors/health/HealthBase.h"
#include "core/GameManager.h"

namespace tarvock {

BossTemplateScript::BossTemplateScript() {
    fsm.Define(States::Walk).Update(&BossTemplateScript::Walk_Update);
    fsm.Define(States::Rest).Enter(&BossTemplateScript::Rest_Enter).Update(&BossTemplateScript::Rest_Update);
}

void BossTemplateScript::OnStart() {
    Health->OnTakeDamageEvent.Bind(this, [this](Object&) { OnDamageReceived(); });
    Health->OnDeathEvent.Bind(this, [this](Object&) { OnDead(); });
    fsm.ChangeState(States::Walk);
}

void BossTemplateScript::OnDamageReceived() {
    GameManager::Me->PlaySound("SwordHit");
}

void BossTemplateScript::Walk_Update() {
    UpdateFacing(*Entity);
    UpdateMovementBackAndForth(*Entity);
}

void BossTemplateScript::Rest_Enter() {
    constexpr float kFirstRestTime = 2;
    // Each entry to Rest passes the same 2, not just the first.
    BeginRest(kFirstRestTime);
}

void BossTemplateScript::Rest_Update() {
    UpdateTargetFacing(*Entity);
    if (UpdateRest()) fsm.ChangeState(States::Walk);
}

}  // namespace tarvock
