/*
 * Picks the knight's attacks and runs his air attack: straight up, a pause, a dive at the player,
 * and then a rest or a floor dash. The shot and the floor dash come from `ArmouredBoss`; this
 * class only enters their first states.
 */
#include "enemies/bosses/BossDarkKnight.h"

namespace tarvock {
namespace {

// One draw is compared with these in turn.
constexpr float kCastAtHighPlayerBelow = 0.8f;
constexpr float kCastBelow = 0.3f;
constexpr float kGroundDashBelow = 0.6f;

constexpr float kTooNearToCast = 48;
constexpr float kChanceOfDashAfterDive = 0.3f;

}  // namespace

BossDarkKnight::BossDarkKnight() {
    using Self = BossDarkKnight;
    fsm.Define(States::AirDashStart).Enter(&Self::AirDashStart_Enter).Update(&Self::AirDashStart_Update);
    DefineTimed(States::AirDashPauseMidAir, &Self::AirDashPauseMidAir_Enter);
    fsm.Define(States::AirDashMoveToPlayer)
        .Enter(&Self::AirDashMoveToPlayer_Enter)
        .Update(&Self::AirDashMoveToPlayer_Update);
}

void BossDarkKnight::ChooseAttack(float draw) {
    const auto player = PlayerPosition();
    const bool isPlayerFar = player && Distance(*player, Position()) > kTooNearToCast;
    // With the player high up, he casts on 80% of draws and rises on the others. Otherwise a far
    // player gets 30% casts, 30% floor dashes and 40% dives. A near one gets 60% floor dashes, as
    // draws below 0.3 fall through to them.
    if ((draw < kCastAtHighPlayerBelow && IsPlayerAbove(kAirHeight)) || (draw < kCastBelow && isPlayerFar)) {
        return fsm.ChangeState(States::SpawnProjectilePrepare);
    }
    fsm.ChangeState(draw < kGroundDashBelow ? States::GroundDashPrepare : States::AirDashStart);
}

void BossDarkKnight::AirDashStart_Enter() {
    PlayAnim("Jump");
    EnterDash(FloorAt(Position().x), FloorAt(Position().x, kAirHeight));
}

void BossDarkKnight::AirDashStart_Update() {
    if (!UpdateDash()) fsm.ChangeState(States::AirDashPauseMidAir);
}

void BossDarkKnight::AirDashMoveToPlayer_Enter() {
    // He aims after the pause, so moving during it doesn't shake him off.
    const auto player = PlayerPosition();
    if (!player) return GoToRestState();
    DiveTo(player->x);
}

void BossDarkKnight::AirDashMoveToPlayer_Update() {
    if (UpdateDash()) return;
    ShowLandingDust();
    fsm.ChangeState(Random::Value() < kChanceOfDashAfterDive ? States::GroundDashPrepare : States::TransitionToRest);
}

}  // namespace tarvock
