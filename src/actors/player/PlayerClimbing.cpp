/*
 * Finds ledges and ladders by probing points of the level, and runs the states in which the hero
 * hangs, climbs up or uses a ladder. A grab in the air snaps him to the wall and enters LedgeGrab,
 * which ends in a jump or a release; LedgeClimb lasts a set time and then shifts him onto the
 * ledge. Ladders use one probe both for getting on and for noticing the ends. The handlers rely on
 * the directions and the jump buffer read earlier in the frame.
 */
#include "actors/player/Player.h"
#include "core/C.h"
#include "core/Calc.h"
#include "core/GameManager.h"

namespace tarvock {
namespace {

/// How near a wall must be to grab its ledge, and how far above the head the hands reach.
constexpr float kLedgeReach = 2;
/// How far beyond a ladder's tile its sides are probed.
constexpr float kLadderMargin = 2;
constexpr float kLadderAcceleration = 10000;

}  // namespace

bool Player::TryGrabLedge() {
    // A rising hero, one without a direction and one holding down all pass the ledge by.
    if (Speed.y > 0 || moveX == 0 || moveY == -1) return false;
    if (!CheckColAtPlace({kLedgeReach * moveX, 0}, solid_layer)) return false;

    const Rect bounds = myCollider->Bounds();
    const int waist = static_cast<int>(bounds.Centre().y);
    // Searches upwards from the waist, so the lowest ledge wins. With a half height of 10, the
    // offsets 0 to 11 are tried.
    for (int height = 0; height < bounds.HalfSize().y + kLedgeReach; ++height) {
        if (!CanGrabLedge(waist + height, moveX)) continue;
        GrabLedge(waist + height, moveX);
        return true;
    }
    return false;
}

bool Player::CanGrabLedge(int targetY, int direction) {
    const Vec2 hand(Owner().Position().x + C::TILE_SIZE.x / 2 * direction, targetY);
    // A ledge is a solid point with nothing solid one pixel above it.
    return !CollisionAtPlace(hand + Vec2{0, 1}, solid_layer) && CollisionAtPlace(hand, solid_layer);
}

void Player::GrabLedge(int targetY, int direction) {
    Facing = FacingOf(direction);
    // With a half height of 10, a ledge at 100 puts his position at 78.
    Owner().SetPosition({Owner().Position().x, targetY - 2 * (myCollider->Bounds().HalfSize().y + 1)});
    Speed.y = 0;
    // Up to the wall, but no further than the hands found it.
    const Vec2 step(direction, 0);
    for (int pixels = 0; pixels < C::TILE_SIZE.x / 2 && !CheckColAtPlace(step, solid_layer); ++pixels) {
        Owner().Translate(step);
    }
    SpriteScale = kStretched;
    ChangeState(States::LedgeGrab);
}

void Player::LedgeGrab_Enter() {
    Speed = {};
    wallSlideDir = 0;
}

void Player::LedgeGrab_Update() {
    // Letting go of the direction is enough to drop. The grace time is renewed, so a jump pressed
    // just afterwards still counts as one from the ground.
    if (moveY < 0 || DirectionOf(Facing) != moveX) {
        jumpGraceTimer = JumpGraceTime;
        ChangeState(States::Normal);
    } else if (jumpIsInsideBuffer) {
        Jump();
        ChangeState(States::Normal);
    }
}

void Player::LedgeClimb_Enter() {
    myCollider->SetEnabled(false);
    ledgeClimbTimer = 0;
    LedgeGrab_Enter();
}

void Player::LedgeClimb_Update() {
    ledgeClimbTimer += Time::Delta();
    if (ledgeClimbTimer >= ledgeClimbTime) ChangeState(States::Normal);
}

void Player::LedgeClimb_Exit() {
    // The shift is mirrored by the facing: the default of 10 and 16 becomes -10 and 16 to the
    // left. It comes before the collider is switched back on.
    Owner().Translate(extraPosOnClimb * Vec2(DirectionOf(Facing), 1));
    myCollider->SetEnabled(true);
    // Setting both flags keeps ShowLanding from taking the climb for a landing.
    onGround = wasOnGround = true;
    PlayAnim("Idle", true);
}

bool Player::CanClimbLadder(int targetX, int direction) {
    const Vec2 halfTile = (GameManager::Me ? GameManager::Me->TileSize : C::TILE_SIZE) / 2;
    const Vec2 rung(targetX, Owner().Position().y + halfTile.y * direction);
    const Vec2 beside{kLadderMargin + halfTile.x, 0};
    // The point must lie on a ladder that ends on both sides. With tiles of 16, the sides are
    // probed 10 pixels away, so a wider ladder is refused. A direction of 0 probes at the hero's
    // own height.
    return CollisionAtPlace(rung, ladder_layer) && !CollisionAtPlace(rung - beside, ladder_layer) &&
           !CollisionAtPlace(rung + beside, ladder_layer) && !CollisionAtPlace(rung, solid_layer);
}

void Player::ClimbLadder(int targetX, int /*direction*/) {
    Speed = {};
    Owner().SetPosition(Vec2(targetX, Owner().Position().y));
    SpriteScale = kStretched;
    ChangeState(States::LadderClimb);
}

void Player::LadderClimb_Update() {
    if (jumpIsInsideBuffer) {
        // With down held he lets go without this jump, and the press stays unused.
        if (moveY >= 0) Jump();
        return ChangeState(States::Normal);
    }
    if (onGround && moveY == -1) return ChangeState(States::Normal);

    // The acceleration is so high that a frame of 0.01 seconds allows a change of 100, more than
    // the default climbing speed of 60.
    Speed.y = Calc::Approach(Speed.y, LadderClimbSpeed * moveY, kLadderAcceleration * Time::Delta());
    const int x = static_cast<int>(Owner().Position().x);
    // Going down needs a ladder below as well as here; going up needs one above, which the next
    // test asks for.
    const bool isOnLadder = (moveY >= 0 || CanClimbLadder(x, -1)) && CanClimbLadder(x, 0);
    if (isOnLadder && (moveY <= 0 || CanClimbLadder(x, 1))) return;
    // Still on it here means at its top.
    if (isOnLadder) Jump();
    ChangeState(States::Normal);
}

void Player::LadderClimb_Exit() {
    SpriteScale = kSquashed;
}

}  // namespace tarvock
