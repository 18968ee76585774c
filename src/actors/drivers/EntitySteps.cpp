/*
 * Holds no state of its own: each step reads and writes the entity's fields, and the caller picks
 * the steps and their order. The walking, braking and gravity steps only change speed and
 * direction, `UpdateGeneralMovement` turns the speed into movement, and `UpdateGeneralSprite`
 * shows the facing. Gravity and patrol rely on the ground flags that `UpdateGeneral` refreshes, so
 * it belongs before them in a frame.
 */
#include "actors/drivers/EntitySteps.h"

#include "actors/Entity.h"
#include "actors/health/HealthBase.h"
#include "core/C.h"
#include "core/Calc.h"

namespace tarvock {
namespace {

constexpr float kPatrolGripInAir = 0.65f;

/// Zero leaves the facing as it is.
void FaceAlong(Entity& entity, float x) {
    if (x != 0) entity.Facing = FacingOf(x);
}

/// Returns whether there was a target to face.
bool FaceSeenTarget(Entity& entity) {
    // Being in weapon range is not enough; the vision sensor has to hold the target.
    if (!entity.FaceTarget || !entity.IsTargetInVisionRange || !entity.Target) return false;
    entity.Facing = FacingOf(entity.Target->Position().x - entity.Owner().Position().x);
    return true;
}

bool IsAtWallOrLedge(Entity& entity) {
    const auto ahead = static_cast<float>(entity.moveX);
    if (entity.CheckColInDir({ahead, 0}, entity.solid_layer)) return true;
    // A point half a tile and a bit ahead, and half a tile down. With tiles of 16 by 16, 2 extra
    // and a walk to the left it is (-10, -8). One-way platforms count as footing here, but not as
    // walls above.
    const Vec2 nextFoothold{(C::TILE_SIZE.x / 2 + entity.ExtraXToCheck) * ahead, -C::TILE_SIZE.y / 2};
    return !entity.CollisionAtPlace(entity.Owner().Position() + nextFoothold, entity.solid_layer | entity.oneway_layer);
}

void Patrol(Entity& entity, bool mayTurn) {
    // Speed and direction stay as they are, so braking in front of a target is up to another step.
    if (entity.IsInAttackRange()) return;
    // A draw of 0 lets it stand for now, and the next frame draws again.
    if (entity.moveX == 0) entity.moveX = Random::Range(-1, 2);
    if (mayTurn && entity.moveX != 0 && IsAtWallOrLedge(entity)) entity.moveX = -entity.moveX;

    const float grip = entity.RunReduce * (entity.onGround ? 1 : kPatrolGripInAir);
    // The turn above already counts, so the speed heads the new way in the same frame. With a
    // `RunReduce` of 400 and a frame of 0.02 seconds it changes by at most 8 on the ground and 5.2
    // in the air.
    entity.Speed.x = Calc::Approach(entity.Speed.x, entity.MaxRun * entity.moveX, grip * Time::Delta());
}

}  // namespace

void EntitySteps::UpdateGeneral(Entity& entity) {
    entity.RefreshGround();
    if (entity.AttackTimer > 0) entity.AttackTimer -= Time::Delta();
}

void EntitySteps::UpdateGravity(Entity& entity) {
    if (entity.onGround || !entity.FallDueToGravity) return;
    entity.Speed.y = Calc::Approach(entity.Speed.y, entity.MaxFall, entity.Gravity * Time::Delta());
}

void EntitySteps::UpdateGeneralMovement(Entity& entity) {
    entity.MoveBySpeed(false);
    // Tested after the move, which may have ended inside a wall. Damage of the full maximum leaves
    // the current health no say.
    if (entity.CollisionWithSolidLayerCausesDeath && entity.healthBase && entity.CollisionSelf(entity.solid_layer)) {
        entity.healthBase->TakeDamage(entity.healthBase->maxHealth);
    }
}

void EntitySteps::UpdateGeneralSprite(Entity& entity) {
    entity.RecoverSpriteScale();
    entity.ApplySpriteScaleAndFacing();
}

void EntitySteps::UpdateFacing(Entity& entity) {
    FaceAlong(entity, entity.moveX != 0 ? entity.moveX : entity.MovementDir.x);
}

void EntitySteps::UpdateTargetFacing(Entity& entity) {
    if (!FaceSeenTarget(entity)) FaceAlong(entity, entity.moveX);
}

void EntitySteps::UpdatePathOrTargetFacing(Entity& entity) {
    FaceSeenTarget(entity);
    // Comes second so that the path wins; a path without a sideways part leaves the facing toward
    // the target.
    FaceAlong(entity, entity.MovementDir.x);
}

void EntitySteps::SetMovementStatic(Entity& entity) {
    entity.Speed = {};
    entity.moveX = entity.moveY = 0;
}

void EntitySteps::UpdateMovementStatic(Entity& entity) {
    const float braking = entity.RunReduce * Time::Delta();
    // Each axis brakes by the same amount and stops at 0: (6, 2) with a braking of 2 becomes (4,
    // 0).
    entity.Speed = {Calc::Approach(entity.Speed.x, 0, braking), Calc::Approach(entity.Speed.y, 0, braking)};
    entity.moveX = entity.moveY = 0;
}

void EntitySteps::UpdateMovementBackAndForth(Entity& entity) {
    Patrol(entity, true);
}

void EntitySteps::UpdateMovementBackAndForthOnGround(Entity& entity) {
    // In the air there is no footing ahead, which would otherwise count as a ledge and turn it
    // around frame after frame.
    Patrol(entity, entity.onGround);
}

void EntitySteps::UpdateMovementGroundDash(Entity& entity, float dashSpeed) {
    const float wanted = DirectionOf(entity.Facing) * dashSpeed;
    entity.Speed.x = Calc::Approach(entity.Speed.x, wanted, entity.RunAccel * Time::Delta());
}

}  // namespace tarvock
