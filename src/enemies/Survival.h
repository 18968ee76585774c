#pragma once

#include "actors/drivers/SimpleEntity.h"
#include "enemies/RestingEnemy.h"

namespace tarvock {

class HealthBase;
class SkeletonAnimation;

/// On the root of a survival level: names the building that the player defends.
class SurvivalModeLevelManager final : public Component {
public:
    Ref<HealthBase> PlayerBuildingBaseHealth;

    static void Describe(Type<SurvivalModeLevelManager>& type);

    bool IsPlayerBaseAlive() const;
};

enum class SurvivalEnemyStates { Rest, TransitionToRest, MoveToPlayerBase, AttackPrepare, Attack, AttackRecover };

/// Marches on the player's base, and strikes whatever stands in its way.
class SurvivalEnemyMelee final : public RestingEnemy<SurvivalEnemyStates, SimpleEntity> {
public:
    using States = SurvivalEnemyStates;

    Ref<HealthBase> TargetHealthBase;
    float WalkSpeed = 16;

    SurvivalEnemyMelee();
    static void Describe(Type<SurvivalEnemyMelee>& type);

    void SetPlayerBaseAsTarget();
    void PlayAnim(std::string_view key);
    void PerformEnemyMeleeAttack();

private:
    void OnCreate() override;
    void OnStart() override;

    void Rest_Update();
    void MoveToPlayerBase_Enter() { PlayAnim("Walk"); }
    void MoveToPlayerBase_Update();
    void AttackPrepare_Enter() { PlayAnim("Idle"); }
    void AttackPrepare_Update();
    void Attack_Enter();
    void AttackRecover_Enter();

    Ref<SurvivalModeLevelManager> survivalLevelManager;
    Ref<SkeletonAnimation> skeletonAnimation;
};

}  // namespace tarvock
