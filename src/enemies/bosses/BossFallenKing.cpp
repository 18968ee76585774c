/*
 * Runs the king's attacks and moves the swords that rise from the ground. He dashes along the
 * floor, leaps at the player and lands with a wave to each side, or leaps to the arena's centre
 * for the swords. Both leaps go through the same states, so a flag set at the crouch decides where
 * he jumps and what follows the landing. The sword attack then runs through timed states that send
 * the swords up and down, and each sword makes its own way there frame by frame.
 */
#include "enemies/bosses/BossFallenKing.h"

#include "actors/projectiles/SimpleProjectile.h"
#include "core/Utils.h"

namespace tarvock {
namespace {

// One draw is compared with these in turn.
constexpr float kWaitForHighPlayerBelow = 0.8f;
constexpr float kGroundDashBelow = 0.3f;
constexpr float kSlamBelow = 0.7f;

constexpr float kWaitTime = 0.3f;
constexpr float kCrouchTime = 0.15f;
constexpr float kSwordsPrepareTime = 0.2f;
constexpr float kSwordsTelegraphTime = 0.5f;
constexpr float kSwordsAttackTime = 0.4f;
constexpr float kSwordsUndergroundTime = 0.5f;
// A sword's move must be shorter than the state that starts it, or the next order cuts it short:
// 0.14 s fits in 0.5 and 0.4, and 0.3 fits in 0.5.
constexpr float kSwordRiseTime = 0.14f;
constexpr float kSwordSinkTime = 0.3f;
constexpr Vec2 kWaveOffset{16, 0};

}  // namespace

void GroundSword_FallenKing::Describe(Type<GroundSword_FallenKing>& type) {
    type.Operation("SetState", &GroundSword_FallenKing::SetState);
}

void GroundSword_FallenKing::SetState(int state) {
    const bool rises = state == kTelegraph || state == kAttack;
    // Starts from where the sword is now, so a new order in mid-move causes no jump.
    startPos = Owner().Position();
    endPos = {startPos.x, !rises ? STATE_IDLE_Y : state == kAttack ? STATE_ATTACK_Y : STATE_TELEGRAPH_Y};
    moveTime = rises ? kSwordRiseTime : kSwordSinkTime;
    timer = 0;
}

void GroundSword_FallenKing::OnFrame() {
    if (timer >= moveTime) return;
    Owner().SetPosition(Utils::Coserp(startPos, endPos, timer / moveTime));
    timer += Time::Delta();
    // The timer seldom ends exactly on `moveTime`, and later frames return early, so the sword has
    // to be put on its end here.
    if (timer >= moveTime) Owner().SetPosition(endPos);
}

BossFallenKing::BossFallenKing() {
    using Self = BossFallenKing;
    DefineTimed(States::AirDashPrepare, &Self::AirDashPrepare_Enter);
    DefineTimed(States::AirDashToArenaCenterPrepare, &Self::AirDashPrepare_Enter);
    fsm.Define(States::AirDashStart).Enter(&Self::AirDashStart_Enter).Update(&Self::AirDashStart_Update);
    DefineTimed(States::AirDashPauseMidAir, &Self::AirDashPauseMidAir_Enter);
    fsm.Define(States::AirDashMoveToGround)
        .Enter(&Self::AirDashMoveToGround_Enter)
        .Update(&Self::AirDashMoveToGround_Update);
    DefineTimed(States::GroundSwordsPrepare, &Self::GroundSwordsPrepare_Enter);
    DefineTimed(States::GroundSwordsTelegraph, &Self::GroundSwordsTelegraph_Enter);
    DefineTimed(States::GroundSwordsAttack, &Self::GroundSwordsAttack_Enter);
    DefineTimed(States::GroundSwordsUnderground, &Self::GroundSwordsUnderground_Enter);
}

void BossFallenKing::Describe(Type<BossFallenKing>& type) {
    type.Base<AttackingBoss>();
    type.Field("arenaCenterX", &BossFallenKing::arenaCenterX);
    type.Field("GroundWaveSpeed", &BossFallenKing::GroundWaveSpeed);
    type.Field("GroundEnergyWaveProjectileTemplate", &BossFallenKing::GroundEnergyWaveProjectileTemplate);
    type.Field("GroundSwords", &BossFallenKing::GroundSwords);
}

// Death can cut into the sword attack before the state that lowers the swords, so they are lowered
// here.
void BossFallenKing::OnDead() {
    SetGroundSwordsStates(GroundSword_FallenKing::kIdle);
    AttackingBoss::OnDead();
}

void BossFallenKing::SetGroundSwordsStates(int state) {
    for (const auto& sword : GroundSwords) sword->SetState(state);
}

void BossFallenKing::LaunchGroundEnergyWaveProjectiles() {
    for (Vec2 direction : {Vec2{-1, 0}, Vec2{1, 0}}) {
        SimpleProjectile::Fire(*this, GroundEnergyWaveProjectileTemplate, [this, direction](SimpleProjectile& wave) {
            InitializeSingleGroundWaveProjectile(direction, wave);
        });
    }
}

void BossFallenKing::InitializeSingleGroundWaveProjectile(Vec2 direction, SimpleProjectile& projectile) {
    // An x scale of -1 mirrors the wave that goes left.
    projectile.Owner().SetLocal({.position = Position() + kWaveOffset, .scale = {direction.x, 1}});
    projectile.Initialize({.speed = GroundWaveSpeed, .direction = direction, .ownerHealth = Health});
}

void BossFallenKing::ChooseAttack(float draw) {
    // Stays in `Rest` with 0.3 s on the timer, then draws again. A draw of 0.5 waits if the player
    // is high and slams if not; one of 0.9 leads to the swords either way.
    if (draw < kWaitForHighPlayerBelow && IsPlayerAbove(kAirHeight)) return ProlongRest(kWaitTime);
    if (draw < kGroundDashBelow) return fsm.ChangeState(States::GroundDashPrepare);
    fsm.ChangeState(draw < kSlamBelow ? States::AirDashPrepare : States::AirDashToArenaCenterPrepare);
}

void BossFallenKing::AirDashPrepare_Enter() {
    // Both crouch states share this enter step, so it relies on the current state already being
    // the new one when it runs.
    shouldAirDashToArenaCenterForGroundSwordAttack = State() == States::AirDashToArenaCenterPrepare;
    PlayAnim("JumpPrepare");
    LeaveAfter(kCrouchTime, States::AirDashStart);
}

void BossFallenKing::AirDashStart_Enter() {
    // The player's place is taken once, as the leap begins. Even the leap to the centre needs a
    // player; without one he goes back to rest.
    const auto player = PlayerPosition();
    if (!player) return GoToRestState();
    const Vec2 top = FloorAt(shouldAirDashToArenaCenterForGroundSwordAttack ? arenaCenterX : player->x, kAirHeight);
    SetMovementDir(top, Position(), false);
    EnterDash(FloorAt(Position().x), top);
    PlayAnim("Jump");
}

void BossFallenKing::AirDashStart_Update() {
    if (!UpdateDash()) fsm.ChangeState(States::AirDashPauseMidAir);
}

void BossFallenKing::AirDashMoveToGround_Update() {
    if (UpdateDash()) return;
    SetMovementDir({}, {}, true);
    ShowLandingDust();
    PlayAnim("DownDashLand");
    // The leap for the swords ends here, without the waves or the impact sound.
    if (shouldAirDashToArenaCenterForGroundSwordAttack) return fsm.ChangeState(States::GroundSwordsPrepare);
    PlayCustomBossSound("GroundImpact");
    LaunchGroundEnergyWaveProjectiles();
    TransitionToRestState();
}

// From here to `Rest` takes about 0.2 + 0.5 + 0.4 + 0.5 = 1.6 s. The last sword state leads there
// directly, without `TransitionToRest`.
void BossFallenKing::GroundSwordsPrepare_Enter() {
    LeaveAfter(kSwordsPrepareTime, States::GroundSwordsTelegraph);
    PlayAnim("Idle");
}

void BossFallenKing::GroundSwordsTelegraph_Enter() {
    LeaveAfter(kSwordsTelegraphTime, States::GroundSwordsAttack);
    SetGroundSwordsStates(GroundSword_FallenKing::kTelegraph);
    PlayCustomBossSound("GroundSwordTelegraph");
    PlayAnim("MeleeAttackPrepare");
    ShowTelegraph(Telegraph::kDash);
}

void BossFallenKing::GroundSwordsAttack_Enter() {
    LeaveAfter(kSwordsAttackTime, States::GroundSwordsUnderground);
    SetGroundSwordsStates(GroundSword_FallenKing::kAttack);
    PlayAnim("MeleeAttack");
    PlayCustomBossSound("GroundSwordAttack");
    PlayCustomBossSound("Shout");
}

void BossFallenKing::GroundSwordsUnderground_Enter() {
    LeaveAfter(kSwordsUndergroundTime, States::Rest);
    SetGroundSwordsStates(GroundSword_FallenKing::kIdle);
    PlayAnim("Idle");
}

}  // namespace tarvock
