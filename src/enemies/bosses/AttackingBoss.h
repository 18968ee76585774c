/*
 * Runs the cycle that bosses share: rest, let the concrete boss choose an attack, play its steps,
 * and rest again. `Rest` counts down and then hands a random draw to `ChooseAttack`. The second
 * class adds a shot and a floor dash as chains of states that lead back to rest, and two helpers
 * for a boss's own dive. `States` must have every state named here, since the code refers to them
 * by name.
 */
#pragma once

#include "enemies/RestingEnemy.h"
#include "enemies/bosses/BossMoves.h"

namespace tarvock {

/// A boss that rests, chooses an attack, carries it out, and rests again until it is `Dead`.
template <class States>
class AttackingBoss : public RestingEnemy<States, BossMoves> {
public:
    static void Describe(Type<AttackingBoss>& type) {
        type.template Base<RestingEnemy<States, BossMoves>>();
        type.Operation("OnDead", &AttackingBoss::OnDead);
    }

    // This class gives `Dead` no steps, so no rest or attack follows from it.
    virtual void OnDead() {
        this->PlayCustomBossSound("Death");
        this->fsm.ChangeState(States::Dead);
    }

protected:
    static constexpr float kCastTelegraphTime = 0.6f;
    static constexpr float kCastTime = 0.2f;

    AttackingBoss() {
        this->fsm.Define(States::Rest).Enter(&AttackingBoss::Rest_Enter).Update(&AttackingBoss::Rest_Update);
    }

    /// At the end of a rest; `draw` is a uniform value from 0 to 1.
    virtual void ChooseAttack(float draw) = 0;
    void OnStart() override { this->GoToRestState(); }

private:
    static constexpr float kFirstRestTime = 2;

    void Rest_Enter() {
        // The first rest lasts 2 s and later ones `restTime`.
        this->BeginRest(kFirstRestTime);
        this->PlayAnim("Idle");
    }

    void Rest_Update() {
        // `ChooseAttack` must change the state or prolong the rest. Otherwise the timer stays
        // below zero, and it is asked again with a new draw on the next update.
        if (this->UpdateRest()) ChooseAttack(Random::Value());
    }
};

/// The attacks that the two bosses in armour share: a shot, a dash along the floor, and the pause before a dive.
template <class States>
class ArmouredBoss : public AttackingBoss<States> {
protected:
    ArmouredBoss() {
        this->DefineTimed(States::SpawnProjectilePrepare, &ArmouredBoss::SpawnProjectilePrepare_Enter);
        this->DefineTimed(States::SpawnProjectile, &ArmouredBoss::SpawnProjectile_Enter);
        this->DefineTimed(States::GroundDashPrepare, &ArmouredBoss::GroundDashPrepare_Enter);
        this->fsm.Define(States::GroundDash)
            .Enter(&ArmouredBoss::GroundDash_Enter)
            .Update(&ArmouredBoss::GroundDash_Update);
    }

    void PauseMidAir(States dive) {
        this->PlayAnim("DownDashPrepare");
        this->LeaveAfter(kMidAirPauseTime, dive);
        this->ShowTelegraph(Telegraph::kDash);
    }

    void DiveTo(float x) {
        this->EnterDash(this->Position(), this->FloorAt(x));
        this->PlayCustomBossSound("Shout");
        this->PlayAnim("DownDashProceed");
    }

private:
    static constexpr float kDashTelegraphTime = 0.6f;
    static constexpr float kMidAirPauseTime = 0.3f;

    void SpawnProjectilePrepare_Enter() {
        this->LeaveAfter(this->kCastTelegraphTime, States::SpawnProjectile);
        this->PlayAnim("DashPrepare");
        this->ShowTelegraph(Telegraph::kSwirl);
    }

    void SpawnProjectile_Enter() {
        this->Cast("Cast");
        // With the wind-up before it and the step back to rest after it, a shot takes about 0.6 +
        // 0.2 + 0.1 = 0.9 s.
        this->LeaveAfter(this->kCastTime, States::TransitionToRest);
    }

    void GroundDashPrepare_Enter() {
        this->LeaveAfter(kDashTelegraphTime, States::GroundDash);
        this->PlayAnim("DashPrepare");
        this->ShowTelegraph(Telegraph::kDash);
    }

    void GroundDash_Enter() {
        // The goal is fixed here, so the dash doesn't follow a player who moves on. Without a
        // player there is nothing to aim at, and the boss goes back to rest.
        const auto player = this->PlayerPosition();
        if (!player) return this->GoToRestState();
        this->PlayAnim("Dash");
        this->PlayCustomBossSound("Shout");
        this->EnterDash(this->FloorAt(this->Position().x), this->FloorAt(player->x));
    }

    void GroundDash_Update() {
        if (this->UpdateDash()) return;
        this->ShowLandingDust();
        this->TransitionToRestState();
    }
};

}  // namespace tarvock
