/*
 * Runs the Wizard King's fight as a state machine. ChooseAttack picks an attack out of rest,
 * ChangeStateFromRest may swap it and plans the one after, and the attack's Prepare state flies
 * him to its place. Flight_Update then hands over to the telegraph, which leads on a timer to the
 * attack itself and from there back to rest. FlyTo leaves the telegraph in afterFlight for
 * Flight_Update, and plannedAttack carries the plan from one rest to the next. The fan, the mages
 * and the dragon's fire come from other components that he only sets off.
 */
#include "enemies/bosses/BossWizardKing.h"

#include "enemies/bosses/Dragons.h"
#include "enemies/bosses/WizardKingAbilities.h"

namespace tarvock {
namespace {

using enum WizardKingStates;

constexpr float kHighPlayer = 40;
constexpr float kChanceOfShotAtHighPlayer = 0.6f;
constexpr float kThird = 0.33f;
constexpr float kLowFlight = 50;

constexpr float kTelegraphTime = 0.3f;
constexpr float kFanTime = 1;
constexpr float kAfterFanTime = 0.8f;
constexpr float kDragonTime = 3;

bool CoinToss() {
    return Random::Value() < 0.5f;
}

}  // namespace

BossWizardKing::BossWizardKing() {
    using Self = BossWizardKing;
    using Step = void (Self::*)();
    // Takes only the flight's state and counts on from it: SpawnProjectilePrepare is 2, so its
    // telegraph is 3 and its attack 4. A state put between them in the enumeration would be given
    // the wrong method.
    const auto defineAttack = [&](States flight, Step fly, Step telegraph, Step activate) {
        // Each attack's three states follow one another in the enumeration.
        const int first = static_cast<int>(flight);
        fsm.Define(flight).Enter(fly).Update(&Self::Flight_Update);
        DefineTimed(static_cast<States>(first + 1), telegraph);
        DefineTimed(static_cast<States>(first + 2), activate);
    };
    defineAttack(SpawnProjectilePrepare, &Self::SpawnProjectilePrepare_Enter, &Self::SpawnProjectileTelegraph_Enter,
                 &Self::SpawnProjectileActivate_Enter);
    defineAttack(MultiAngleFireballsPrepare, &Self::MultiAngleFireballsPrepare_Enter,
                 &Self::MultiAngleFireballsTelegraph_Enter, &Self::MultiAngleFireballsActivate_Enter);
    defineAttack(DragonFireballPrepare, &Self::DragonFireballPrepare_Enter, &Self::DragonFireballTelegraph_Enter,
                 &Self::DragonFireballActivate_Enter);
    defineAttack(DragonBreathPrepare, &Self::DragonBreathPrepare_Enter, &Self::DragonBreathTelegraph_Enter,
                 &Self::DragonBreathActivate_Enter);
    defineAttack(SkeletonMagesPrepare, &Self::SkeletonMagesPrepare_Enter, &Self::SkeletonMagesTelegraph_Enter,
                 &Self::SkeletonMagesActivate_Enter);
    // The fan alone has a fourth state, which lies outside the pattern of three.
    DefineTimed(MultiAngleFireballsExit, &Self::MultiAngleFireballsExit_Enter);
}

void BossWizardKing::Describe(Type<BossWizardKing>& type) {
    type.Base<AttackingBoss>();
    type.Field("dragonPosXForWizard", &BossWizardKing::dragonPosXForWizard);
    type.Field("multiAnglePosX", &BossWizardKing::multiAnglePosX);
    type.Field("arenaCenterX", &BossWizardKing::arenaCenterX);
    type.Field("BossWizardKingPetDragon", &BossWizardKing::BossWizardKingPetDragon);
}

void BossWizardKing::OnCreate() {
    BossMoves::OnCreate();
    abilitySpawnMages = GetComponentInChildren<SpawnEntities_WizardKing>();
    abilityMultiAngleFireballs = GetComponentInChildren<MultiAngleFireballs_WizardKing>();
}

void BossWizardKing::OnStart() {
    // The fan does not fire without an entity. OnCreate has looked it up by now.
    abilityMultiAngleFireballs->SetEntity(Entity);
    AttackingBoss::OnStart();
}

WizardKingStates BossWizardKing::GetRandomDragonAbility() {
    return CoinToss() ? DragonFireballPrepare : DragonBreathPrepare;
}

void BossWizardKing::QueueNextState(States state1, States state2) {
    plannedAttack = CoinToss() ? state1 : state2;
}

void BossWizardKing::QueueNextState(States state1, States state2, States state3) {
    const float draw = Random::Value();
    // A draw of 0.2 gives state1 and 0.5 gives state2. The third state starts at 0.66 and so gets
    // the remaining 0.34.
    plannedAttack = draw < kThird ? state1 : draw < 2 * kThird ? state2 : state3;
}

void BossWizardKing::ChooseAttack(float draw) {
    // This shot goes round ChangeStateFromRest, so the plan is kept for a later rest. The same
    // draw serves below: with a high player and no plan yet, only draws of 0.6 and more get past,
    // which leaves the mages up to 0.66 and a dragon attack from there.
    if (draw < kChanceOfShotAtHighPlayer && IsPlayerAbove(kHighPlayer)) return fsm.ChangeState(SpawnProjectilePrepare);
    // Once set, the plan is replaced but never emptied, so the draws below decide only until the
    // first attack that plans.
    if (plannedAttack) return ChangeStateFromRest(*plannedAttack);
    if (draw < kThird) return ChangeStateFromRest(MultiAngleFireballsPrepare);
    ChangeStateFromRest(draw < 2 * kThird ? SkeletonMagesPrepare : GetRandomDragonAbility());
}

void BossWizardKing::ChangeStateFromRest(States nextState) {
    // He calls no more mages while some are left.
    if (nextState == SkeletonMagesPrepare && abilitySpawnMages->DoActiveEntitiesExist()) {
        // Half of these swaps give the fan, and a quarter each of the dragon's attacks. The swap
        // comes before the planning below, so the plan follows the attack he really makes.
        nextState = CoinToss() ? GetRandomDragonAbility() : MultiAngleFireballsPrepare;
    }
    // No branch plans the attack that is now starting. A fan can still follow a fan, when the
    // mages planned after it are swapped above.
    if (nextState == MultiAngleFireballsPrepare) {
        QueueNextState(GetRandomDragonAbility(), SkeletonMagesPrepare);
    } else if (nextState == DragonFireballPrepare) {
        QueueNextState(DragonBreathPrepare, SkeletonMagesPrepare, MultiAngleFireballsPrepare);
    } else if (nextState == DragonBreathPrepare) {
        QueueNextState(DragonFireballPrepare, SkeletonMagesPrepare, MultiAngleFireballsPrepare);
    } else {
        QueueNextState(GetRandomDragonAbility(), MultiAngleFireballsPrepare);
    }
    fsm.ChangeState(nextState);
}

void BossWizardKing::FlyTo(Vec2 place, States telegraph) {
    // Without a player the attack is dropped, even though ChangeStateFromRest has already planned
    // the next one.
    if (!PlayerPosition()) return GoToRestState();
    afterFlight = telegraph;
    SetMovementDir(place, Position(), false);
    EnterDash(Position(), place);
    PlayAnim("DashStart");
}

void BossWizardKing::Flight_Update() {
    if (!UpdateDash()) fsm.ChangeState(afterFlight);
}

void BossWizardKing::Announce(std::string_view animation, float seconds, States attack) {
    // Turns his direction from the line of flight towards the player. With no player it stays as
    // the flight left it.
    if (const auto player = PlayerPosition()) SetMovementDir(*player, Position(), false);
    PlayAnim(animation);
    LeaveAfter(seconds, attack);
}

void BossWizardKing::SpawnProjectilePrepare_Enter() {
    FlyTo(FloorAt(arenaCenterX, kAirHeight), SpawnProjectileTelegraph);
}

void BossWizardKing::SpawnProjectileTelegraph_Enter() {
    Announce("SingleFireballPrepare", kCastTelegraphTime, SpawnProjectileActivate);
    ShowTelegraph(Telegraph::kSwirl);
}

void BossWizardKing::SpawnProjectileActivate_Enter() {
    Cast("SingleFireballAttack");
    // Goes through TransitionToRest, while the other attacks end in Rest directly.
    LeaveAfter(kCastTime, TransitionToRest);
}

void BossWizardKing::MultiAngleFireballsPrepare_Enter() {
    FlyTo(FloorAt(multiAnglePosX, kAirHeight), MultiAngleFireballsTelegraph);
}

void BossWizardKing::MultiAngleFireballsTelegraph_Enter() {
    Announce("RaiseArms", kTelegraphTime, MultiAngleFireballsActivate);
    ShowTelegraph(Telegraph::kMultiFireball);
}

void BossWizardKing::MultiAngleFireballsActivate_Enter() {
    PlayCustomBossSound("Explosion");
    PlayAnim("DropArms");
    abilityMultiAngleFireballs->Activate();
    LeaveAfter(kFanTime, MultiAngleFireballsExit);
}

void BossWizardKing::MultiAngleFireballsExit_Enter() {
    PlayAnim("Idle");
    LeaveAfter(kAfterFanTime, Rest);
}

void BossWizardKing::DragonFireballPrepare_Enter() {
    FlyTo(FloorAt(dragonPosXForWizard, kAirHeight), DragonFireballTelegraph);
}

void BossWizardKing::DragonFireballTelegraph_Enter() {
    Announce("Idle", kTelegraphTime, DragonFireballActivate);
    if (BossWizardKingPetDragon) BossWizardKingPetDragon->TelegraphFireballAbility();
}

void BossWizardKing::DragonFireballActivate_Enter() {
    if (BossWizardKingPetDragon) BossWizardKingPetDragon->ActivateDragonFireballAbility();
    // He waits a fixed time and is not told when the dragon is done.
    LeaveAfter(kDragonTime, Rest);
}

void BossWizardKing::DragonBreathPrepare_Enter() {
    // With groundY at 112 he hovers at 162 here, against 192 for the dragon's fireball.
    FlyTo(FloorAt(dragonPosXForWizard, kLowFlight), DragonBreathTelegraph);
}

void BossWizardKing::DragonBreathTelegraph_Enter() {
    Announce("Idle", kTelegraphTime, DragonBreathActivate);
    if (BossWizardKingPetDragon) BossWizardKingPetDragon->TelegraphBreathAbility();
}

void BossWizardKing::DragonBreathActivate_Enter() {
    if (BossWizardKingPetDragon) BossWizardKingPetDragon->ActivateDragonBreathAbility();
    LeaveAfter(kDragonTime, Rest);
}

void BossWizardKing::SkeletonMagesPrepare_Enter() {
    FlyTo(FloorAt(arenaCenterX, kLowFlight), SkeletonMagesTelegraph);
}

void BossWizardKing::SkeletonMagesTelegraph_Enter() {
    Announce("RaiseArms", kTelegraphTime, SkeletonMagesActivate);
    ShowTelegraph(Telegraph::kDash);
}

void BossWizardKing::SkeletonMagesActivate_Enter() {
    PlayAnim("DropArms");
    PlayCustomBossSound("SpawnMages");
    abilitySpawnMages->Activate();
    // He rests without a wait of his own, and DoActiveEntitiesExist holds back another summons
    // while some mages are left.
    LeaveAfter(0, Rest);
}

}  // namespace tarvock
