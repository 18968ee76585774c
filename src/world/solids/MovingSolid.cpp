/*
 * Moves solids by whole pixels and takes the touching actors along. Each late frame, a platform or
 * block first collects those actors, then passes its speed times the frame time to the horizontal
 * and the vertical move. Both end in MoveExact, which for each pixel tests for a bumper, shifts
 * the solid and calls CarryActors. Collecting has to come first, because CarryActors relies on
 * what was found before the solid moved. A bumper hit is reported back to the caller, which
 * decides whether to turn.
 */
#include "world/solids/MovingSolid.h"

#include "actors/Actor.h"
#include "core/Calc.h"
#include "engine/data/Type.h"
#include "engine/physics/Physics.h"

namespace tarvock {
namespace {

constexpr float kTurnSquash = 1.2f;
/// Per frame, not per second: a squash is gone within six frames.
constexpr float kSquashRecovery = 0.04f;

/// Takes the actor one pixel along with the solid, if its own collision rules let it.
void Follow(Actor& actor, Vec2 step) {
    // A step is one pixel along one axis, so one branch is enough and the casts lose nothing.
    if (step.x != 0) {
        actor.MoveHExact(static_cast<int>(step.x), false);
    } else {
        actor.MoveVExact(static_cast<int>(step.y));
    }
}

}  // namespace

void MovingSolid::Describe(Type<MovingSolid>& type) {
    type.Field("Speed", &MovingSolid::Speed);
    type.Field("movementCounter", &MovingSolid::movementCounter);
    type.Field("SpriteHolder", &MovingSolid::SpriteHolder);
    type.Field("SpriteScale", &MovingSolid::SpriteScale);
    type.Field("bumper_layer", &MovingSolid::bumper_layer);
    type.Field("entities_layer", &MovingSolid::entities_layer);
    type.Field("myCollider", &MovingSolid::myCollider);
    type.Operation("MoveHPlatform", &MovingSolid::MoveHPlatform);
    type.Operation("MoveVPlatform", &MovingSolid::MoveVPlatform);
    type.Operation("MoveHExactPlatform", &MovingSolid::MoveHExactPlatform);
    type.Operation("MoveVExactPlatform", &MovingSolid::MoveVExactPlatform);
    type.Operation("UpdateSprite", &MovingSolid::UpdateSprite);
}

void MovingSolid::OnCreate() {
    // Each bumper test and each search for actors measures from this collider, so the object needs
    // one of its own.
    myCollider = GetComponent<Collider>();
}

bool MovingSolid::MoveHPlatform(float moveH) {
    // At a speed of 30 and 60 frames a second, moveH is 0.5, which makes one pixel every second
    // frame on average. A frame without a whole pixel returns false and does not look for a
    // bumper.
    const int pixels = Calc::TakeWholePixels(movementCounter.x, moveH);
    return pixels != 0 && MoveHExactPlatform(pixels);
}

bool MovingSolid::MoveVPlatform(float moveV) {
    const int pixels = Calc::TakeWholePixels(movementCounter.y, moveV);
    return pixels != 0 && MoveVExactPlatform(pixels);
}

bool MovingSolid::MoveHExactPlatform(int moveH) {
    return MoveExact(moveH, 0);
}

bool MovingSolid::MoveVExactPlatform(int moveV) {
    return MoveExact(moveV, 1);
}

bool MovingSolid::MoveExact(int pixels, int axis) {
    const float direction = static_cast<float>(Sign(pixels));
    const Vec2 step = axis == 0 ? Vec2(direction, 0) : Vec2(0, direction);
    // Going pixel by pixel stops the solid right at a bumper: asked for 5 pixels with a bumper 2
    // ahead, it moves 2 and returns true.
    for (int left = std::abs(pixels); left > 0; --left) {
        // Tested before the step, so a solid already at a bumper stays put. The fraction saved on
        // this axis is dropped, so that it does not count in the way back.
        if (CheckColInDir(step, bumper_layer)) {
            (axis == 0 ? movementCounter.x : movementCounter.y) = 0;
            return true;
        }
        Owner().Translate(step);
        CarryActors(step);
    }
    return false;
}

bool MovingSolid::CheckColInDir(Vec2 dir, LayerMask layer) {
    // A buffer of its own, so that a bumper never takes the place of a rider found earlier in the frame.
    std::array<Collider*, 1> found{};
    return !Use<Physics>().OverlapBox(Probe(dir), layer, found).empty();
}

int MovingSolid::CheckColsInDirAll(Vec2 dir, LayerMask layer) {
    // Overwrites the results of the previous call, so they must be used or copied before another
    // side is probed. The buffer has room for ten.
    return static_cast<int>(Use<Physics>().OverlapBox(Probe(dir), layer, castResults).size());
}

Rect MovingSolid::Probe(Vec2 dir) const {
    Rect probe = myCollider->Bounds();
    const Rect bounds = probe;
    // Only the sign of `dir` counts, and x goes before y. For a box from 0 to 16 on both axes, a
    // depth of 0.5 and an inset of 0.1, the right side gives x from 16 to 16.5 and y from 0.1 to
    // 15.9. The inset keeps out what meets the box only at a corner.
    if (dir.x != 0) {
        probe.min.x = dir.x > 0 ? bounds.max.x : bounds.min.x - probeDepth;
        probe.max.x = probe.min.x + probeDepth;
        probe.min.y += probeInset;
        probe.max.y -= probeInset;
    } else {
        probe.min.y = dir.y > 0 ? bounds.max.y : bounds.min.y - probeDepth;
        probe.max.y = probe.min.y + probeDepth;
        probe.min.x += probeInset;
        probe.max.x -= probeInset;
    }
    return probe;
}

void MovingSolid::UpdateSprite() {
    // Recovers by a fixed amount per call, so a squash ends only if this is called frame after
    // frame.
    SpriteScale.x = Calc::Approach(SpriteScale.x, 1, kSquashRecovery);
    SpriteScale.y = Calc::Approach(SpriteScale.y, 1, kSquashRecovery);
    if (SpriteHolder && SpriteHolder->LocalScale() != SpriteScale) SpriteHolder->SetLocalScale(SpriteScale);
}

void MovingPlatform::Describe(Type<MovingPlatform>& type) {
    type.Base<MovingSolid>();
    type.Field("AutoSwitchDirection", &MovingPlatform::AutoSwitchDirection);
    type.Property("numCollidersHit", &MovingPlatform::numCollidersHit);
    type.Operation("ToggleDirection", &MovingPlatform::ToggleDirection);
}

void MovingPlatform::OnLateFrame() {
    // The riders are the ones standing on it before it moves.
    GetNumCollidersHit({0, 1}, entities_layer);
    const float delta = Time::Delta();
    // The move stands before AutoSwitchDirection in the condition, so the platform travels even
    // with switching off. It then keeps its speed at a bumper and tries again each frame, until
    // ToggleDirection reverses it.
    if (Speed.x != 0 && MoveHPlatform(Speed.x * delta) && AutoSwitchDirection) {
        Speed.x = -Speed.x;
        SpriteScale = {kTurnSquash, kTurnSquash};
    }
    if (Speed.y != 0 && MoveVPlatform(Speed.y * delta) && AutoSwitchDirection) {
        Speed.y = -Speed.y;
        SpriteScale = {kTurnSquash, kTurnSquash};
    }
    // Comes after the turns, so a new squash of 1.2 is already down to 1.16 when it reaches the
    // sprite.
    UpdateSprite();
}

// numCollidersHit and castResults must stem from the same probe. The bumper tests between the
// pixels touch neither, so the riders found at the start of the frame serve for both axes.
void MovingPlatform::CarryActors(Vec2 step) {
    // No de-duplication: an actor with two colliders on it is carried twice.
    for (const Collider* rider : Found(numCollidersHit)) {
        if (const Ref<Actor> actor = rider->GetComponent<Actor>()) Follow(*actor, step);
    }
}

std::vector<Ref<Actor>> MovingBlock::GetEntitiesOnDir(Vec2 dir, LayerMask layer) {
    std::vector<Ref<Actor>> movers;
    FindEntitiesOnDir(dir, layer, movers);
    return movers;
}

void MovingBlock::FindEntitiesOnDir(Vec2 dir, LayerMask layer, std::vector<Ref<Actor>>& movers) {
    movers.clear();
    for (const Collider* found : Found(CheckColsInDirAll(dir, layer))) {
        const Ref<Actor> actor = found->GetComponent<Actor>();
        // An actor with two colliders on this side would otherwise be moved two pixels for each
        // one the block takes.
        if (actor && std::ranges::find(movers, actor) == movers.end()) movers.push_back(actor);
    }
}

void MovingBlock::OnLateFrame() {
    // The four lists are made anew each frame, in the room of the last frame's.
    FindEntitiesOnDir({0, 1}, entities_layer, EntitiesOnTop);
    // All four probes share castResults, so each side's actors are copied to a list that lasts
    // through both moves.
    FindEntitiesOnDir({0, -1}, entities_layer, EntitiesOnBot);
    FindEntitiesOnDir({-1, 0}, entities_layer, EntitiesOnLeft);
    FindEntitiesOnDir({1, 0}, entities_layer, EntitiesOnRight);
    const float delta = Time::Delta();
    // Unlike a platform, a block turns at each bumper it hits, with no switch and no squash.
    if (Speed.x != 0 && MoveHPlatform(Speed.x * delta)) Speed.x = -Speed.x;
    if (Speed.y != 0 && MoveVPlatform(Speed.y * delta)) Speed.y = -Speed.y;
}

void MovingBlock::CarryActors(Vec2 step) {
    const auto moveAll = [step](const std::vector<Ref<Actor>>& movers) {
        for (const Ref<Actor>& actor : movers) {
            if (actor) Follow(*actor, step);
        }
    };
    moveAll(EntitiesOnTop);
    // Only the leading side is shoved: a step to the right moves the actors on top and on the
    // right, and leaves those on the left behind.
    if (step.x > 0) moveAll(EntitiesOnRight);
    if (step.x < 0) moveAll(EntitiesOnLeft);
    // What hangs below is dragged down, and left behind when the block rises.
    if (step.y < 0) moveAll(EntitiesOnBot);
}

}  // namespace tarvock
