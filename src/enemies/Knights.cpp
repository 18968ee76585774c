/*
 * Drives two knights through a cycle of states: walk, wind up, charge, rest, and walk again. The
 * jumping knight keeps that cycle and replaces only the steps of the charge, choosing in the
 * wind-up between a dash and a leap. Each timed state sets its time on entry with LeaveAfter and
 * must call CountDown in its update to be left.
 */
#include "enemies/Knights.h"

#include "actors/Entity.h"
#include "core/GameManager.h"
#include "core/Utils.h"

namespace tarvock {
namespace {

constexpr float kWindUpTime = 0.6f;
constexpr float kChargeLength = 112;
constexpr float kFirstRestTime = 0.6f;

}  // namespace

EnemyDashingKnight::EnemyDashingKnight() {
    using Self = EnemyDashingKnight;
    fsm.Define(States::Walk).Enter(&Self::Walk_Enter).Update(&Self::Walk_Update);
    fsm.Define(States::GroundDashPrepare).Enter(&Self::GroundDashPrepare_Enter).Update(&Self::GroundDashPrepare_Update);
    // A pointer to a virtual method still calls the override, so the jumping knight's own
    // UpdateCharge runs here without a new definition of the state.
    fsm.Define(States::GroundDash)
        .Enter(&Self::GroundDash_Enter)
        .Update(&Self::UpdateCharge)
        .Exit(&Self::GroundDash_Exit);
    fsm.Define(States::Rest).Enter(&Self::Rest_Enter).Update(&Self::Rest_Update);
}

void EnemyDashingKnight::Describe(Type<EnemyDashingKnight>& type) {
    type.Base<RestingEnemy>();
    type.Field("dashSpeed", &EnemyDashingKnight::dashSpeed);
}

void EnemyDashingKnight::OnCreate() {
    StateControlledEntity::OnCreate();
    dustParticles = Utils::FindChildObjectSingleDepth(&Owner(), "Dust_Run");
}

void EnemyDashingKnight::OnDamageReceived() {
    GameManager::Me->PlaySound("SwordHit");
}

void EnemyDashingKnight::Walk_Update() {
    if (Entity->IsInAttackRange()) fsm.ChangeState(States::GroundDashPrepare);
    UpdateFacing(*Entity);
    UpdateMovementBackAndForth(*Entity);
}

void EnemyDashingKnight::GroundDashPrepare_Enter() {
    if (dustParticles) dustParticles->SetActive(true);
    SetMovementStatic(*Entity);
    LeaveAfter(kWindUpTime, States::GroundDash);
    // PrepareCharge both names the animation and, in the jumping knight, settles which attack
    // follows, so it must be called once per wind-up.
    PlayAnim(PrepareCharge(), false);
}

void EnemyDashingKnight::GroundDashPrepare_Update() {
    UpdateTargetFacing(*Entity);
    CountDown();
}

void EnemyDashingKnight::GroundDash_Enter() {
    if (!GameManager::Me->IsPlayerLoaded()) return GoToRestState();
    PlayAnim("Dash", false);
    // The last turn before the charge. UpdateCharge does not turn the knight, so a player who gets
    // past him is not followed.
    UpdateTargetFacing(*Entity);
    StartCharge();
    GameManager::Me->PlaySound("Shout");
}

void EnemyDashingKnight::StartCharge() {
    // Time is length over speed: at a speed of 224 the dash lasts 112 / 224 = 0.5 seconds. The
    // speed must not be zero.
    LeaveAfter(kChargeLength / dashSpeed, States::TransitionToRest);
}

void EnemyDashingKnight::UpdateCharge() {
    UpdateMovementGroundDash(*Entity, dashSpeed);
    CountDown();
}

void EnemyDashingKnight::Rest_Enter() {
    BeginRest(kFirstRestTime);
    PlayAnim("Idle", false);
    // The dust started in the wind-up is switched off here at the latest.
    if (dustParticles) dustParticles->SetActive(false);
}

void EnemyDashingKnight::Rest_Update() {
    UpdateTargetFacing(*Entity);
    if (UpdateRest()) fsm.ChangeState(States::Walk);
}

void EnemyJumpingKnight::Describe(Type<EnemyJumpingKnight>& type) {
    type.Base<EnemyDashingKnight>();
    type.Field("jumpYSpeed", &EnemyJumpingKnight::jumpYSpeed);
}

std::string_view EnemyJumpingKnight::PrepareCharge() {
    // Kept in a field because StartCharge and UpdateCharge must follow the same choice as the
    // animation.
    isJumpDash = Random::Range(0, 2) == 1;
    return isJumpDash ? "JumpDashPrepare" : EnemyDashingKnight::PrepareCharge();
}

void EnemyJumpingKnight::StartCharge() {
    if (!isJumpDash) return EnemyDashingKnight::StartCharge();
    // No time is set for a leap; UpdateCharge ends it on landing instead.
    Entity->Speed.y = jumpYSpeed;
}

void EnemyJumpingKnight::UpdateCharge() {
    // On top of the usual gravity, which makes the leap quick and low.
    UpdateGravity(*Entity);
    if (!isJumpDash) return EnemyDashingKnight::UpdateCharge();
    Entity->Speed.x = dashSpeed * DirectionOf(Entity->Facing);
    if (Entity->OnGround()) TransitionToRestState();
}

}  // namespace tarvock
