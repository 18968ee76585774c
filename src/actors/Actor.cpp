/*
 * Moves an actor over the level and answers what it touches. A fractional move passes through
 * `movementCounter`, which hands whole pixels to the exact moves; these query the next pixel, then
 * translate the owner or stop. The queries all end in `Cast`, which writes to the one
 * `castResults` array, so a result has to be used before the next query. The stored `onGround` is
 * as fresh as the last `RefreshGround`, while `OnGround` tests anew.
 */
#include "actors/Actor.h"

#include "core/Calc.h"
#include "engine/data/Type.h"
#include "engine/physics/Physics.h"

namespace tarvock {
namespace {

/// Keeps a box that is flush with its neighbour from counting as overlapping it.
constexpr float kInset = 0.1f;
constexpr float kStripWidth = 2;
constexpr Vec2 kPointProbeSize{2, 2};

}  // namespace

void Actor::Describe(Type<Actor>& type) {
    type.Field("onGround", &Actor::onGround);
    type.Field("wasOnGround", &Actor::wasOnGround);
    type.Field("canPushBlock", &Actor::canPushBlock);
    type.Field("Speed", &Actor::Speed);
    type.Field("MovementDir", &Actor::MovementDir);
    type.Field("solid_layer", &Actor::solid_layer);
    type.Field("oneway_layer", &Actor::oneway_layer);
    type.Field("ladder_layer", &Actor::ladder_layer);
    type.Field("myCollider", &Actor::myCollider);
    type.Property("pushing", &Actor::pushing);
}

void Actor::OnCreate() {
    if (!myCollider) myCollider = GetComponent<Collider>();
    if (!myCollider) LogInfo("This Actor has no Collider2D component");
}

bool Actor::MoveH(float moveH, bool checkPushableBlocks) {
    const int pixels = Calc::TakeWholePixels(movementCounter.x, moveH);
    return pixels != 0 && MoveHExact(pixels, checkPushableBlocks);
}

bool Actor::MoveV(float moveV) {
    return MoveVExact(Calc::TakeWholePixels(movementCounter.y, moveV));
}

bool Actor::MoveHExact(int moveH, bool checkPushableBlocks) {
    const int direction = Sign(moveH);
    const Vec2 step(direction, 0);
    for (; moveH != 0; moveH -= direction) {
        // `onGround` is the stored flag, so pushing depends on the last `RefreshGround`. A plain
        // wall enters here too, but then nothing gives way and the test below stops the move.
        if (checkPushableBlocks && canPushBlock && onGround && CheckColAtPlace(step, solid_layer)) {
            // Pushing is slow: this pixel is the move's last.
            moveH = direction;
            PushBlocks(direction);
        }
        if (CheckColAtPlace(step, solid_layer)) {
            // Drops the saved fraction, so that leaning on a wall does not build up a pixel that
            // is released later.
            movementCounter.x = 0;
            return true;
        }
        Owner().Translate(step);
    }
    return false;
}

void Actor::PushBlocks(int direction) {
    const int count = CheckColAtPlaceAll(Vec2(direction, 0), solid_layer);
    for (const Collider* collider : std::span(castResults).first(count)) {
        const Ref<Actor> other = collider->GetComponent<Actor>();
        // A block moves through its own `castResults`, so the list walked here stays intact.
        // Passing false keeps a block from pushing the next one in turn.
        if (other && other->IsPushBlock() && !other->MoveHExact(direction, false)) pushing = true;
    }
}

bool Actor::MoveVExact(int moveV) {
    const int direction = Sign(moveV);
    for (; moveV != 0; moveV -= direction) {
        // Upwards only solids stop it, so it can rise through a one-way platform; downwards
        // whatever `OnGround` accepts stops it.
        if (direction > 0 ? CheckColAtPlace({0, 1}, solid_layer) : OnGround()) {
            movementCounter.y = 0;
            return true;
        }
        Owner().Translate(Vec2(0, direction));
    }
    return false;
}

void Actor::MoveBySpeed(bool checkPushableBlocks) {
    // Horizontal goes first, so the vertical move is tested at the new x.
    if (MoveH(Speed.x * Time::Delta(), checkPushableBlocks)) Speed.x = 0;
    if (MoveV(Speed.y * Time::Delta())) Speed.y = 0;
}

bool Actor::OnGround() {
    if (CheckColAtPlace({0, -1}, solid_layer)) return true;
    // A platform only holds what is wholly above it.
    return CheckColAtPlace({0, -1}, oneway_layer) && !CollisionSelf(oneway_layer);
}

void Actor::RefreshGround() {
    // The old value must be saved before the new test; landing then shows as `onGround` without
    // `wasOnGround`. A second call in the same frame would wipe out that difference.
    wasOnGround = onGround;
    onGround = OnGround();
}

bool Actor::CheckColAtPlace(Vec2 extraPos, LayerMask layer) {
    // Its own collider may be on the queried layer and would otherwise block every step.
    return std::ranges::any_of(Cast(InsetBounds().Moved(extraPos), layer),
                               [&](const Collider* found) { return found != myCollider; });
}

int Actor::CheckColAtPlaceAll(Vec2 extraPos, LayerMask layer) {
    return static_cast<int>(Cast(InsetBounds().Moved(extraPos), layer).size());
}

bool Actor::CollisionSelf(LayerMask layer) {
    return !Cast(InsetBounds(), layer).empty();
}

bool Actor::CheckColInDir(Vec2 dir, LayerMask layer) {
    if (dir.IsZero()) return false;
    const Rect bounds = myCollider->Bounds();
    Rect strip = InsetBounds();
    if (dir.x != 0) {
        // With a right edge at 16 the strip spans 16 to 18; with a left edge at 0 it spans -2 to
        // 0. The other axis stays inset, so a floor it stands on is not taken for a wall. A
        // diagonal `dir` counts as horizontal.
        strip.min.x = dir.x > 0 ? bounds.max.x : bounds.min.x - kStripWidth;
        strip.max.x = strip.min.x + kStripWidth;
    } else {
        strip.min.y = dir.y > 0 ? bounds.max.y : bounds.min.y - kStripWidth;
        strip.max.y = strip.min.y + kStripWidth;
    }
    return !Cast(strip, layer).empty();
}

bool Actor::CollisionAtPlace(Vec2 position, LayerMask layer) {
    return !Cast(Rect::Around(position, kPointProbeSize), layer).empty();
}

std::span<Collider*> Actor::Cast(Rect box, LayerMask layer) {
    return Use<Physics>().OverlapBox(box, layer, castResults);
}

Rect Actor::InsetBounds() const {
    return myCollider->Bounds().Grown(-kInset);
}

}  // namespace tarvock
