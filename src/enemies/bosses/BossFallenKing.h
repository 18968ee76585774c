#pragma once

#include "enemies/bosses/AttackingBoss.h"
#include "engine/data/Template.h"

namespace tarvock {

class SimpleProjectile;

/// One of the blades that the Fallen King calls up out of his arena's floor.
class GroundSword_FallenKing final : public Component {
public:
    static constexpr int kIdle = 0;
    static constexpr int kTelegraph = 1;
    static constexpr int kAttack = 2;

    static void Describe(Type<GroundSword_FallenKing>& type);

    /// Starts a move from where it is to the height of that state.
    void SetState(int state);

private:
    static constexpr float STATE_IDLE_Y = 63;
    static constexpr float STATE_TELEGRAPH_Y = 73;
    static constexpr float STATE_ATTACK_Y = 101;

    void OnStart() override { SetState(kIdle); }
    void OnFrame() override;

    Vec2 startPos;
    Vec2 endPos;
    float moveTime = 0;
    float timer = 0;
};

enum class FallenKingStates {
    Rest,
    TransitionToRest,
    SpawnProjectilePrepare,
    SpawnProjectile,
    GroundDashPrepare,
    GroundDash,
    GroundSwordsPrepare,
    GroundSwordsTelegraph,
    GroundSwordsAttack,
    GroundSwordsUnderground,
    AirDashToArenaCenterPrepare,
    AirDashPrepare,
    AirDashStart,
    AirDashPauseMidAir,
    AirDashMoveToGround,
    Dead
};

/// The third world's boss. He dashes, slams down to send waves along the floor, and raises swords out of it.
class BossFallenKing final : public ArmouredBoss<FallenKingStates> {
public:
    using States = FallenKingStates;

    float arenaCenterX = 208;
    int GroundWaveSpeed = 160;
    Asset<Template> GroundEnergyWaveProjectileTemplate;
    std::vector<Ref<GroundSword_FallenKing>> GroundSwords;

    BossFallenKing();
    static void Describe(Type<BossFallenKing>& type);

    void OnDead() override;
    void SetGroundSwordsStates(int state);
    void LaunchGroundEnergyWaveProjectiles();

private:
    void ChooseAttack(float draw) override;
    void InitializeSingleGroundWaveProjectile(Vec2 direction, SimpleProjectile& projectile);

    void AirDashPrepare_Enter();
    void AirDashStart_Enter();
    void AirDashStart_Update();
    void AirDashPauseMidAir_Enter() { PauseMidAir(States::AirDashMoveToGround); }
    void AirDashMoveToGround_Enter() { DiveTo(Position().x); }
    void AirDashMoveToGround_Update();
    void GroundSwordsPrepare_Enter();
    void GroundSwordsTelegraph_Enter();
    void GroundSwordsAttack_Enter();
    void GroundSwordsUnderground_Enter();

    bool shouldAirDashToArenaCenterForGroundSwordAttack = false;
};

}  // namespace tarvock
