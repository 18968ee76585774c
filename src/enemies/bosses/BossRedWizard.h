#pragma once

#include "actors/drivers/StateControlledEntity.h"
#include "enemies/RestingEnemy.h"

namespace tarvock {

enum class PatrollingBossStates { Rest, TransitionToRest, Walk, Dead };

/// The pattern for a boss that only walks up and down, and leaves its attacks to its graphs.
class BossTemplateScript : public RestingEnemy<PatrollingBossStates, StateControlledEntity> {
public:
    using States = PatrollingBossStates;

    BossTemplateScript();

    void OnDamageReceived() override;
    void OnDead() override { fsm.ChangeState(States::Dead); }

private:
    void OnStart() override;
    void Walk_Update();
    void Rest_Enter();
    void Rest_Update();
};

/// The first world's boss.
class BossRedWizard final : public BossTemplateScript {};

}  // namespace tarvock
