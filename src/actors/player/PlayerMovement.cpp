#include "actors/player/Player.h"
#include "core/Calc.h"
#include "core/GameManager.h"
#include "core/Utils.h"

namespace tarvock {
namespace {

/// How fast the fall limit eases towards `MaxFall`, in pixels per second squared.
constexpr float kFallLimitEasing = 300;
constexpr float kWallJumpMargin = 0.5f;

}  // namespace

void Player::Normal_Update() {
    if (CanDash()) return ChangeState(States::Dash);
    if (TryPickUpOrDrop() || CheckAttackAndShootButtons()) return;

    ClingToWall();
    Run();
    maxFall = Calc::Approach(maxFall, MaxFall, kFallLimitEasing * Time::Delta());
    if (!onGround) {
        if (TryGrabLedge()) return;
        Speed.y = Calc::Approach(Speed.y, FallLimit(), Gravity * Time::Delta());
    }
    if (wallSlideDir == 0 && moveX != 0) Facing = FacingOf(moveX);
    HoldJump();
    TryJump();
}

/// Pressing away from a wall holds on to it for a moment, which leaves time to press jump.
void Player::ClingToWall() {
    if (moveX == 0 || !canStick || onGround || !CheckColInDir(Vec2(-moveX, 0), solid_layer)) return;
    canStick = false;
    sticking = true;
    stickTimer = clingTime;
}

void Player::Run() {
    if (sticking) return;
    const bool isTooFast = std::abs(Speed.x) > MaxRun && Sign(Speed.x) == moveX;
    const float rate = (isTooFast ? RunReduce : RunAccel) * (onGround ? 1 : AirMult);
    Speed.x = Calc::Approach(Speed.x, MaxRun * moveX, rate * Time::Delta());
}

/// Starts or keeps up a wall slide, whose grip weakens as its time runs out.
float Player::FallLimit() {
    if (DirectionOf(Facing) != moveX || moveY == -1) return maxFall;
    if (wallSlideEnabled && Speed.y <= 0 && wallSlideTimer > 0 && CheckColInDir(Vec2(moveX, 0), solid_layer)) {
        wallSlideDir = moveX;
    }
    return wallSlideDir == 0 ? maxFall : Lerp(MaxFall, WallSlideStartMax, wallSlideTimer / WallSlideTime);
}

void Player::HoldJump() {
    if (varJumpTimer <= 0) return;
    if (IsJumpButton()) {
        Speed.y = std::max(Speed.y, varJumpSpeed);
    } else {
        varJumpTimer = 0;
    }
}

void Player::TryJump() {
    if (jumpIsInsideBuffer) {
        if (onGround && moveY < 0 && TryDropThrough()) return;
        if (onGround || jumpGraceTimer > 0) {
            lastJumpId = curJumpId;
            return Jump();
        }
        // A wall jump leaves its press unused, so a jump in the air follows on the same press.
        if (wallJumpEnabled && WallJumpCheck(-1)) return WallJump(1);
        if (wallJumpEnabled && WallJumpCheck(1)) return WallJump(-1);
    }
    if (!onGround && lastJumpId != curJumpId && numJumpsPerformed < NumJumpsAllowedInAir) {
        lastJumpId = curJumpId;
        AirJump();
    }
}

bool Player::TryDropThrough() {
    if (!CheckColInDir({0, -1}, oneway_layer) || CheckColInDir({0, -1}, solid_layer)) return false;
    onGround = false;
    ForgetJumpPress();
    lastJumpId = curJumpId;
    // One pixel inside the platform, it no longer holds.
    Owner().Translate({0, -1});
    return true;
}

void Player::ForgetJumpPress() {
    jumpGraceTimer = 0;
    jumpBufferTimer = 0;
    jumpIsInsideBuffer = false;
}

void Player::Launch(float speed, float variableTime) {
    Speed.y = varJumpSpeed = speed;
    varJumpTimer = variableTime;
    wallSlideTimer = WallSlideTime;
}

void Player::Jump() {
    TakeOff();
    Utils::PlayVFX("Particles/Dust_Jump", Owner().Position() + kDustOffset);
}

void Player::AirJump() {
    TakeOff();
    // Nothing to kick dust from up here: a ring of air is pushed away under the feet instead.
    Utils::PlayVFX("Particles/Jump_Air", Owner().Position() + kAirRingOffset);
}

void Player::TakeOff() {
    ForgetJumpPress();
    Launch(JumpSpeed, VariableJumpTime);
    ++numJumpsPerformed;
    Speed.x += JumpHBoost * moveX;
    SpriteScale = spriteScaleJump;
    GameManager::Me->PlaySound("Jump", false);
}

bool Player::WallJumpCheck(int dir) {
    const Rect bounds = myCollider->Bounds();
    const float side = dir > 0 ? bounds.max.x : bounds.min.x;
    const float reach = (kWallJumpMargin + WallJumpCheckDist) * dir;
    return !Cast(Rect::Between({side, bounds.min.y + 1}, {side + reach, bounds.max.y - 1}), solid_layer).empty();
}

void Player::WallJump(int dir) {
    ForgetJumpPress();
    Launch(JumpSpeed, VariableJumpTime);
    if (moveX != 0) {
        forceMoveX = dir;
        forceMoveXTimer = WallJumpForceTime;
    }
    numJumpsPerformed = 0;
    Speed.x = WallJumpHSpeed * dir;
    SpriteScale = kStretched;
    GameManager::Me->PlaySound("Footstep", false);
}

void Player::SpringBounce() {
    Launch(SpringJumpSpeed, SpringJumpVariableTime);
    jumpGraceTimer = JumpGraceTime;
    Speed.x = 0;
    SpriteScale = kStretched;
}

}  // namespace tarvock
