#pragma once

#include "engine/data/Type.h"
#include "engine/scene/StateMachine.h"

namespace tarvock {

/// Adds to a component the state machine that most enemies share: states that last a set time, and a rest between
/// attacks. `States` must have `Rest` and `TransitionToRest`.
template <class States, class Base>
class RestingEnemy : public Base {
public:
    /// The length of every rest but the first.
    float restTime = 0.6f;

    static void Describe(Type<RestingEnemy>& type) {
        type.template Base<Base>();
        type.Field("restTime", &RestingEnemy::restTime);
        type.Property("State", &RestingEnemy::State);
        type.Operation("GoToRestState", &RestingEnemy::GoToRestState);
        type.Operation("TransitionToRestState", &RestingEnemy::TransitionToRestState);
    }

    States State() const { return fsm.Current(); }
    void GoToRestState() { fsm.ChangeState(States::Rest); }
    void TransitionToRestState() { fsm.ChangeState(States::TransitionToRest); }

protected:
    RestingEnemy() { DefineTimed(States::TransitionToRest, &RestingEnemy::TransitionToRest_Enter); }

    /// A state whose enter step calls `LeaveAfter`, and that does nothing more until then.
    template <class Owner>
    void DefineTimed(States state, void (Owner::*enter)()) {
        fsm.Define(state).Enter(enter).Update(&RestingEnemy::CountDown);
    }

    void LeaveAfter(float seconds, States next) {
        transitionTime = seconds;
        afterTransition = next;
    }

    void CountDown() {
        UpdateTransitionAndDoAction([this] { fsm.ChangeState(afterTransition); });
    }

    void UpdateTransitionAndDoAction(const auto& action) {
        transitionTime -= Time::Delta();
        if (transitionTime < 0) action();
    }

    void BeginRest(float firstRestTime) {
        restTimer = std::exchange(isFirstRestEntered, true) ? restTime : firstRestTime;
    }
    void ProlongRest(float seconds) { restTimer = seconds; }

    /// Counts one frame of the rest, and returns whether it is over.
    bool UpdateRest() {
        restTimer -= Time::Delta();
        return restTimer < 0;
    }

    StateMachine<States> fsm{*this};

private:
    static constexpr float kTransitionToRestTime = 0.1f;

    void OnLogic() override { fsm.Update(); }
    void TransitionToRest_Enter() { LeaveAfter(kTransitionToRestTime, States::Rest); }

    float transitionTime = 0;
    States afterTransition{};
    float restTimer = 0;
    bool isFirstRestEntered = false;
};

}  // namespace tarvock
