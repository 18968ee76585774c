#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/scene/Component.h"

namespace tarvock {

enum class Transition {
    /// Lets a running enter routine finish first.
    Default,
    /// Interrupts it.
    Overwrite
};

/// The states of a component, named by an enumeration. The component calls `Update` from its `OnLogic`.
///
///     fsm.Define(States::Dash).Enter(&Player::Dash_Enter).Update(&Player::Dash_Update);
template <class State>
class StateMachine {
public:
    /// The steps of one state: operations of the owner. The enter step may be a routine.
    class Steps {
    public:
        template <class Owner>
        Steps& Enter(Routine (Owner::*step)()) {
            enterRoutine = Bind(step);
            return *this;
        }
        template <class Owner>
        Steps& Enter(void (Owner::*step)()) {
            enter = Bind(step);
            return *this;
        }
        template <class Owner>
        Steps& Update(void (Owner::*step)()) {
            update = Bind(step);
            return *this;
        }
        template <class Owner>
        Steps& Exit(void (Owner::*step)()) {
            exit = Bind(step);
            return *this;
        }

    private:
        friend StateMachine;

        template <class Owner, class Result>
        static auto Bind(Result (Owner::*step)()) {
            return [step](Component& owner) { return (static_cast<Owner&>(owner).*step)(); };
        }

        std::function<Routine(Component&)> enterRoutine;
        std::function<void(Component&)> enter;
        std::function<void(Component&)> update;
        std::function<void(Component&)> exit;
    };

    explicit StateMachine(Component& owner) : owner(owner) {}

    Steps& Define(State state) { return states[state]; }

    /// The enumeration's zero until the first change.
    State Current() const { return current; }

    /// Leaves the present state and enters `next`, also when they are the same.
    void ChangeState(State next, Transition transition = Transition::Default) {
        if (transition == Transition::Default && entering.IsRunning()) {
            queued = next;
            return;
        }
        queued.reset();
        entering.Stop();
        const Steps* left = std::exchange(steps, nullptr);
        if (left && left->exit) left->exit(owner);

        current = next;
        steps = &states[next];
        if (steps->enterRoutine) {
            owner.RestartRoutine(entering, EnterThenGoOn(steps->enterRoutine(owner)));
        } else if (steps->enter) {
            steps->enter(owner);
        }
    }

    /// Runs the present state's update step, unless the state is still being entered.
    void Update() {
        if (entering.IsRunning()) return;
        // Still queued only if the enter routine was cut short by switching the object off.
        if (queued) return ChangeState(*queued);
        if (steps && steps->update) steps->update(owner);
    }

private:
    Routine EnterThenGoOn(Routine enter) {
        // The check takes the coroutine's own copy of its parameter for a second use of it.
        co_await std::move(enter);  // NOLINT(bugprone-use-after-move)
        if (queued) ChangeState(*queued, Transition::Overwrite);
    }

    Component& owner;
    std::map<State, Steps> states;
    State current{};
    const Steps* steps = nullptr;
    std::optional<State> queued;
    RoutineHandle entering;
};

}  // namespace tarvock
