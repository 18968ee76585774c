/*
 * Drives a melee enemy that walks to the player's base and strikes what comes within its weapon's
 * range. The level manager supplies the target, and the enemy rests until it has one. From then on
 * it goes from walking to readying, attacking and recovering, and back to readying or walking. The
 * state machine only times the attack: the blow itself is struck when the skeleton's animation
 * sends its event.
 */
#include "enemies/Survival.h"

#include "actors/SkeletonPlayback.h"
#include "actors/health/HealthBase.h"
#include "actors/sensors/RangeSensors.h"
#include "core/GameManager.h"

namespace tarvock {
namespace {

constexpr float kStoppingDistance = 32;
constexpr float kAttackTime = 1;

}  // namespace

void SurvivalModeLevelManager::Describe(Type<SurvivalModeLevelManager>& type) {
    type.Field("PlayerBuildingBaseHealth", &SurvivalModeLevelManager::PlayerBuildingBaseHealth);
    type.Property("IsPlayerBaseAlive", &SurvivalModeLevelManager::IsPlayerBaseAlive);
}

bool SurvivalModeLevelManager::IsPlayerBaseAlive() const {
    return PlayerBuildingBaseHealth && !PlayerBuildingBaseHealth->dead;
}

SurvivalEnemyMelee::SurvivalEnemyMelee() {
    using Self = SurvivalEnemyMelee;
    fsm.Define(States::Rest).Update(&Self::Rest_Update);
    fsm.Define(States::MoveToPlayerBase).Enter(&Self::MoveToPlayerBase_Enter).Update(&Self::MoveToPlayerBase_Update);
    fsm.Define(States::AttackPrepare).Enter(&Self::AttackPrepare_Enter).Update(&Self::AttackPrepare_Update);
    DefineTimed(States::Attack, &Self::Attack_Enter);
    fsm.Define(States::AttackRecover).Enter(&Self::AttackRecover_Enter);
}

void SurvivalEnemyMelee::Describe(Type<SurvivalEnemyMelee>& type) {
    type.Base<RestingEnemy>();
    type.Field("TargetHealthBase", &SurvivalEnemyMelee::TargetHealthBase);
    type.Field("WalkSpeed", &SurvivalEnemyMelee::WalkSpeed);
}

void SurvivalEnemyMelee::OnCreate() {
    BaseAwake();
    skeletonAnimation = GetComponentInChildren<SkeletonAnimation>();
    // Without a skeleton it still walks and changes state, but no event arrives to make it strike.
    if (!skeletonAnimation) return;
    skeletonAnimation->onEvent = [this](const SkeletonEvent& event) {
        if (event.name == "GoBackToIdle") PlayAnim("Idle");
        if (event.name == "PerformEnemyMeleeAttack") PerformEnemyMeleeAttack();
    };
}

void SurvivalEnemyMelee::OnStart() {
    GoToRestState();
    SetPlayerBaseAsTarget();
}

void SurvivalEnemyMelee::SetPlayerBaseAsTarget() {
    const Ref<SceneObject> level = GameManager::Me->CurrentLevel();
    // The manager is looked up until found and then kept, but the target is read from it afresh on
    // each call.
    if (level && !survivalLevelManager) survivalLevelManager = level->GetComponent<SurvivalModeLevelManager>();
    if (survivalLevelManager) TargetHealthBase = survivalLevelManager->PlayerBuildingBaseHealth;
}

void SurvivalEnemyMelee::PlayAnim(std::string_view key) {
    if (skeletonAnimation) PlayUnlessCurrent(*skeletonAnimation, key);
}

void SurvivalEnemyMelee::PerformEnemyMeleeAttack() {
    if (weaponRange) weaponRange->AttackEntitiesInRange(1);
}

void SurvivalEnemyMelee::Rest_Update() {
    // Asks again while there is no target, so a base that the manager is given after the start is
    // still found.
    if (!TargetHealthBase && survivalLevelManager && survivalLevelManager->IsPlayerBaseAlive()) SetPlayerBaseAsTarget();
    if (TargetHealthBase) fsm.ChangeState(States::MoveToPlayerBase);
}

void SurvivalEnemyMelee::MoveToPlayerBase_Update() {
    // With no target the way is zero: it stands still, yet can still attack what is in weapon
    // range.
    const Vec2 way = TargetHealthBase ? TargetHealthBase->Owner().Position() - Owner().Position() : Vec2{};
    if (way.Length() > kStoppingDistance) {
        Owner().Translate({Sign(way.x) * WalkSpeed * Time::Delta(), 0});
        SetLocalScale(Vec2(Sign(way.x), 1));
    }
    if (IsTargetInWeaponRange) fsm.ChangeState(States::AttackPrepare);
}

void SurvivalEnemyMelee::AttackPrepare_Update() {
    if (IsReadyToAttackInWeaponRange()) fsm.ChangeState(States::Attack);
}

void SurvivalEnemyMelee::Attack_Enter() {
    PlayAnim("Attack");
    LeaveAfter(kAttackTime, States::AttackRecover);
}

// This state has no update step, so its enter step must choose the next one, or the enemy would
// stay in it.
void SurvivalEnemyMelee::AttackRecover_Enter() {
    PlayAnim("Idle");
    fsm.ChangeState(IsTargetInWeaponRange ? States::AttackPrepare : States::MoveToPlayerBase);
}

}  // namespace tarvock
