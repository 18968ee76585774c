#pragma once

#include "actors/drivers/StateControlledEntity.h"
#include "enemies/RestingEnemy.h"

namespace tarvock {

enum class KnightStates { Rest, TransitionToRest, Walk, GroundDashPrepare, GroundDash, Dead };

/// Patrols until the player is in range, winds up, charges along the ground, and rests.
class EnemyDashingKnight : public RestingEnemy<KnightStates, StateControlledEntity> {
public:
    using States = KnightStates;

    float dashSpeed = 160;

    EnemyDashingKnight();
    static void Describe(Type<EnemyDashingKnight>& type);

    void OnDamageReceived() override;
    void OnDead() override { fsm.ChangeState(States::Dead); }

protected:
    /// Decides on the charge, and returns the animation of its wind-up.
    virtual std::string_view PrepareCharge() { return "DashPrepare"; }
    virtual void StartCharge();
    virtual void UpdateCharge();

private:
    void OnCreate() override;
    void OnStart() override { fsm.ChangeState(States::Walk); }

    void Walk_Enter() { PlayAnim("Walk", false); }
    void Walk_Update();
    void GroundDashPrepare_Enter();
    void GroundDashPrepare_Update();
    void GroundDash_Enter();
    void GroundDash_Exit() { SetMovementStatic(*Entity); }
    void Rest_Enter();
    void Rest_Update();

    Ref<SceneObject> dustParticles;
};

/// A knight who, every other time or so, leaps instead of charging.
class EnemyJumpingKnight final : public EnemyDashingKnight {
public:
    float jumpYSpeed = 400;

    static void Describe(Type<EnemyJumpingKnight>& type);

private:
    std::string_view PrepareCharge() override;
    void StartCharge() override;
    void UpdateCharge() override;

    bool isJumpDash = false;
};

}  // namespace tarvock
