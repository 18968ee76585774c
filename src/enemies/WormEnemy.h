#pragma once

#include "enemies/Critter.h"
#include "engine/scene/StateMachine.h"

namespace tarvock {

/// Patrols a floor, turning at walls and ledges. Whatever crushes it kills it.
class WormEnemy final : public Critter {
public:
    enum class States { Normal, Death };

    float Gravity = 900;
    float MaxFall = -160;
    /// How fast it speeds up as well as slows down.
    float RunReduce = 400;

    WormEnemy();
    static void Describe(Type<WormEnemy>& type);

    void Die() { fsm.ChangeState(States::Death, Transition::Overwrite); }

private:
    void OnStart() override { fsm.ChangeState(States::Normal, Transition::Overwrite); }
    void OnFrame() override;
    void OnLogic() override { fsm.Update(); }
    void OnLateFrame() override;

    void Normal_Update();
    void Death_Update() { Accelerate(0); }
    bool IsWayBlocked();
    void Accelerate(float targetSpeed);

    StateMachine<States> fsm{*this};
};

}  // namespace tarvock
