/*
 * Reads the buttons and brings the timers and flags up to date that the states then act on. In
 * each frame the ground and the walls come first, then the jump buffer, then the directions.
 * Presses are numbered, so that a jump in the air can tell a new press from a used one, while the
 * buffer lets a press made shortly before landing still count.
 */
#include "actors/player/Player.h"
#include "core/InputManager.h"

namespace tarvock {

bool Player::IsJumpButtonPressed() const {
    return InputManager::Me->GetJumpDown();
}

bool Player::IsJumpButton() const {
    return InputManager::Me->GetJump();
}

bool Player::IsAttackButtonPressed() const {
    return InputManager::Me->GetMeleeAttackDown();
}

bool Player::IsItemButtonPressed() const {
    return InputManager::Me->GetItemDown();
}

bool Player::CanDash() const {
    return InputManager::Me->GetDashDown() && dashCooldownTimer <= 0;
}

bool Player::CanAttack() const {
    return IsAttackButtonPressed() && meleeAttackCooldownTimer <= 0;
}

bool Player::CanShoot() const {
    return InputManager::Me->GetRangedAttackDown() && bowAttackCooldownTimer <= 0;
}

bool Player::CanDuck() const {
    return onGround && moveX == 0 && moveY < 0 && !jumpIsInsideBuffer;
}

bool Player::CanPickupItem() const {
    // The same button picks up and drops; whether something is being carried decides which, so the
    // two tests exclude each other.
    return !PickedItem && CollidedItem && IsItemButtonPressed();
}

bool Player::CanDropItem() const {
    return PickedItem && IsItemButtonPressed();
}

void Player::OnFrame() {
    Entity::OnFrame();
    if (State() == States::Respawn) return;

    // Must precede the jump buffer: on the ground the old press ids are marked as used, and a
    // press in this frame then gets a fresh one.
    UpdateGroundAndWalls();
    UpdateJumpBuffer();
    UpdateDirections();
    for (float* timer : {&varJumpTimer, &dashCooldownTimer, &meleeAttackCooldownTimer, &bowAttackCooldownTimer}) {
        if (*timer > 0) *timer -= Time::Delta();
    }
}

void Player::UpdateGroundAndWalls() {
    RefreshGround();
    // Clears the slide of the last frame and charges its time. FallLimit has to set the direction
    // again for the slide to go on.
    if (std::exchange(wallSlideDir, 0) != 0) wallSlideTimer = std::max(wallSlideTimer - Time::Delta(), 0.0f);

    if (onGround) {
        wallSlideTimer = WallSlideTime;
        jumpGraceTimer = JumpGraceTime;
        numJumpsPerformed = 0;
        lastJumpId = curJumpId;
    } else if (jumpGraceTimer > 0) {
        jumpGraceTimer -= Time::Delta();
    }

    if (onGround || !(CheckColInDir({1, 0}, solid_layer) || CheckColInDir({-1, 0}, solid_layer))) {
        // Clinging is allowed again after touching the ground or leaving the walls, so one contact
        // with a wall gives one cling.
        canStick = true;
        sticking = false;
    }
    if (sticking && stickTimer > 0) {
        stickTimer -= Time::Delta();
        sticking = stickTimer > 0;
    }
}

void Player::UpdateJumpBuffer() {
    // With a buffer of 0.1 seconds, a press 0.06 seconds before landing still jumps.
    if (jumpIsInsideBuffer) jumpBufferTimer -= Time::Delta();
    const bool isPressed = IsJumpButtonPressed();
    if (isPressed) {
        jumpBufferTimer = JumpBufferTime;
        ++curJumpId;
    }
    // With no buffer time a press still counts in its own frame.
    jumpIsInsideBuffer = isPressed || jumpBufferTimer > 0;
}

void Player::UpdateDirections() {
    if (forceMoveXTimer > 0) {
        forceMoveXTimer -= Time::Delta();
        // After a wall jump this overrides the input, so holding towards the wall does not steer
        // him straight back.
        moveX = forceMoveX;
    } else {
        moveX = InputManager::Me->GetHorizDirection();
    }
    moveY = InputManager::Me->GetVertDirection();
}

}  // namespace tarvock
