/*
 * Declares the Wizard King's states and the boss that steps through them. The enumeration's order
 * is part of the logic, since the constructor reaches an attack's later states by counting on from
 * its Prepare state. The public fields hold places in the arena and the dragon, while the private
 * ones carry the plan and the flight from state to state.
 */
#pragma once

#include <optional>

#include "enemies/bosses/AttackingBoss.h"

namespace tarvock {

class BossWizardKingPetDragon;
class MultiAngleFireballs_WizardKing;
class SpawnEntities_WizardKing;

enum class WizardKingStates {
    Rest,
    TransitionToRest,
    SpawnProjectilePrepare,
    SpawnProjectileTelegraph,
    SpawnProjectileActivate,
    MultiAngleFireballsPrepare,
    MultiAngleFireballsTelegraph,
    MultiAngleFireballsActivate,
    // Stands after the fan's three states, so that it disturbs no count.
    MultiAngleFireballsExit,
    DragonFireballPrepare,
    DragonFireballTelegraph,
    DragonFireballActivate,
    DragonBreathPrepare,
    DragonBreathTelegraph,
    DragonBreathActivate,
    SkeletonMagesPrepare,
    SkeletonMagesTelegraph,
    SkeletonMagesActivate,
    Dead
};

/// The last boss. Each of his five attacks is a flight to a place of its own, a telegraph, and the attack. He plans one
/// attack ahead, so that he seldom repeats himself.
class BossWizardKing final : public AttackingBoss<WizardKingStates> {
public:
    using States = WizardKingStates;

    float dragonPosXForWizard = 311;
    float multiAnglePosX = 112;
    // Shared by the single shot, flown to at height 80, and the mages, at 50.
    float arenaCenterX = 208;
    // May be empty: the dragon attacks then run their full time without any fire.
    Ref<tarvock::BossWizardKingPetDragon> BossWizardKingPetDragon;

    BossWizardKing();
    static void Describe(Type<BossWizardKing>& type);

    static States GetRandomDragonAbility();
    /// Plans one of these, by chance, as the attack after the coming one.
    void QueueNextState(States state1, States state2);
    void QueueNextState(States state1, States state2, States state3);
    void ChangeStateFromRest(States nextState);

private:
    void OnCreate() override;
    void OnStart() override;
    // EnterDash calls this, so it sounds at the start of each flight.
    void PlayDashSound() const override { PlayCustomBossSound("MoveWhoosh"); }
    void ChooseAttack(float draw) override;

    void FlyTo(Vec2 place, States telegraph);
    void Flight_Update();
    void Announce(std::string_view animation, float seconds, States attack);

    void SpawnProjectilePrepare_Enter();
    void SpawnProjectileTelegraph_Enter();
    void SpawnProjectileActivate_Enter();
    void MultiAngleFireballsPrepare_Enter();
    void MultiAngleFireballsTelegraph_Enter();
    void MultiAngleFireballsActivate_Enter();
    void MultiAngleFireballsExit_Enter();
    void DragonFireballPrepare_Enter();
    void DragonFireballTelegraph_Enter();
    void DragonFireballActivate_Enter();
    void DragonBreathPrepare_Enter();
    void DragonBreathTelegraph_Enter();
    void DragonBreathActivate_Enter();
    void SkeletonMagesPrepare_Enter();
    void SkeletonMagesTelegraph_Enter();
    void SkeletonMagesActivate_Enter();

    Ref<SpawnEntities_WizardKing> abilitySpawnMages;
    Ref<MultiAngleFireballs_WizardKing> abilityMultiAngleFireballs;
    std::optional<States> plannedAttack;
    // Must be set before Flight_Update ends a flight, so FlyTo writes it ahead of EnterDash.
    States afterFlight{};
};

}  // namespace tarvock
