#pragma once

#include "enemies/bosses/AttackingBoss.h"

namespace tarvock {

enum class DarkKnightStates {
    Rest,
    TransitionToRest,
    SpawnProjectilePrepare,
    SpawnProjectile,
    GroundDashPrepare,
    GroundDash,
    AirDashStart,
    AirDashPauseMidAir,
    AirDashMoveToPlayer,
    Dead
};

/// The second world's boss. He shoots, dashes along the floor, and rises to dive at the player.
class BossDarkKnight final : public ArmouredBoss<DarkKnightStates> {
public:
    using States = DarkKnightStates;

    BossDarkKnight();

private:
    void ChooseAttack(float draw) override;
    void AirDashStart_Enter();
    void AirDashStart_Update();
    void AirDashPauseMidAir_Enter() { PauseMidAir(States::AirDashMoveToPlayer); }
    void AirDashMoveToPlayer_Enter();
    void AirDashMoveToPlayer_Update();
};

}  // namespace tarvock
