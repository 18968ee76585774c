/*
 * Moves a dynamic body at each fixed step. Gravity is added to the velocity, then the bounds of
 * the solid collider slide sideways and afterwards vertically, each until something blocks them; a
 * blocked slide turns that part of the velocity round, and a downward one also lands. A step that
 * finds and leaves the body still is noted in `rest`, and later steps are skipped until the
 * velocity, the settings or the colliders nearby change.
 */
#include "engine/physics/RigidBody.h"

#include "engine/data/Type.h"
#include "engine/physics/Physics.h"

namespace tarvock {
namespace {

/// A bounce slower than this, in pixels per second, is not worth making.
constexpr float kRestingSpeed = 25;
/// Shorter than anything a body could pass through.
constexpr float kLongestStride = 2;

}  // namespace

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Field("bodyType", &RigidBody::bodyType);
    type.Field("velocity", &RigidBody::velocity);
    type.Field("angularVelocity", &RigidBody::angularVelocity);
    type.Field("mass", &RigidBody::mass);
    type.Field("gravityScale", &RigidBody::gravityScale);
    type.Field("bounciness", &RigidBody::bounciness);
    type.Field("friction", &RigidBody::friction);
    type.Field("freezeRotation", &RigidBody::freezeRotation);
    type.Field("blockedBy", &RigidBody::blockedBy);
    type.Field("landsOn", &RigidBody::landsOn);
}

// The first collider that is not a trigger stands for the whole body; further ones do not stop it.
void RigidBody::OnCreate() {
    for (const auto& component : Owner().Components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider && !collider->isTrigger && !solid) solid = collider;
    }
}

void RigidBody::OnDisable() {
    velocity = {};
    angularVelocity = 0;
    rest.reset();
}

void RigidBody::OnFixedStep() {
    if (bodyType != BodyType::Dynamic || LiesStill()) return;
    // Stillness after the step is not enough: a body that has just landed also ends with no speed,
    // though it moved.
    const bool wasStill = velocity.IsZero() && angularVelocity == 0;
    const Transform before = Owner().World();
    Step();
    const bool isStill = wasStill && velocity.IsZero() && angularVelocity == 0 && Owner().World() == before;
    rest = isStill && solid && solid->IsRunning() ? std::optional(Rest{Use<Physics>().LastChange(), CurrentSettings()})
                                                  : std::nullopt;
}

bool RigidBody::LiesStill() const {
    // A velocity set from outside, as by AddImpulse, ends the rest at once. Mass is not among the
    // settings, since a step does not use it.
    if (!rest || !velocity.IsZero() || angularVelocity != 0 || !solid || !solid->IsRunning()) return false;
    if (rest->settings != CurrentSettings()) return false;
    // As far as the step would have looked.
    const float reach = (Physics::kGravity * (gravityScale * Time::kFixedStep * Time::kFixedStep / 2)).Length() + 1;
    // From zero velocity a step covers half the pull times the step time, which is the length in
    // `reach`, with one pixel to spare.
    return !Use<Physics>().HasChangedSince(solid->Bounds().Grown(reach), rest->since);
}

void RigidBody::Step() {
    const Vec2 pull = Physics::kGravity * (gravityScale * Time::kFixedStep);
    // The mean of the speeds before and after keeps an arc exactly on its parabola.
    const Vec2 distance = (velocity + pull / 2) * Time::kFixedStep;
    velocity += pull;
    if (!freezeRotation) Owner().SetRotation(Owner().Rotation() + angularVelocity * Time::kFixedStep);

    if (!solid || !solid->IsRunning()) return Owner().Translate(distance);
    // Each axis slides by itself, so that a wall does not hold up a fall. At a bounciness of 0.4,
    // a speed of 100 into a wall becomes 40 away from it.
    if (!Slide({distance.x, 0})) velocity.x *= -bounciness;
    if (!Slide({0, distance.y})) {
        velocity.y *= -bounciness;
        if (distance.y < 0) Land();
    }
}

void RigidBody::Land() {
    // The speed has already been turned upward here: a fall at 60 with bounciness 0.4 gives 24,
    // under 25, and stops; one at 100 gives 40 and bounces on.
    if (velocity.y < kRestingSpeed) velocity.y = 0;
    velocity.x = MoveTowards({velocity.x, 0}, {}, friction * Time::kFixedStep).x;
    angularVelocity *= bounciness;
}

bool RigidBody::Slide(Vec2 distance) {
    const Rect start = solid->Bounds();
    // A body already inside a `landsOn` collider, as when it has jumped up into one, falls on
    // through it until it is clear.
    const bool canLand = distance.y < 0 && !IsBlocked(start, landsOn);
    const LayerMask layers = canLand ? blockedBy | landsOn : blockedBy;

    Vec2 covered;
    for (float stride = kLongestStride; covered != distance && stride >= kGap / 2;) {
        const Vec2 next = MoveTowards(covered, distance, stride);
        if (IsBlocked(start.Moved(next), layers)) {
            // Halves the move that was tried, not the stride, because the last move may be
            // shorter. The search ends once a move shorter than kGap is blocked.
            stride = Distance(covered, next) / 2;
        } else {
            covered = next;
        }
    }
    Owner().Translate(covered);
    return covered == distance;
}

bool RigidBody::IsBlocked(const Rect& box, LayerMask layers) const {
    // The box lies over the body's own colliders, so these must not count, nor do triggers.
    std::array<Collider*, 8> buffer{};
    return std::ranges::any_of(Use<Physics>().OverlapBox(box, layers, buffer),
                               [&](const Collider* other) { return !other->isTrigger && other->Body() != this; });
}

}  // namespace tarvock
