/*
 * Polls the space above the platform each frame and, once a grounded actor is found there, runs
 * Fall: a delay, the collider switched off, a second delay and ResetPlatform. isTriggered stops
 * the polling from the first touch until the reset, so OnFrame does not start a second fall
 * meanwhile. Both overlap probes write to castResults.
 */
#include "world/solids/FallingPlatform.h"

#include "actors/Actor.h"
#include "core/Utils.h"
#include "engine/data/Type.h"
#include "engine/physics/Physics.h"

namespace tarvock {
namespace {

// Keeps the probes in from the side edges, so that something merely touching a side is not taken
// for a rider.
constexpr float kShrink = 1;

}  // namespace

void FallingPlatform::Describe(Type<FallingPlatform>& type) {
    type.Field("isTriggered", &FallingPlatform::isTriggered);
    type.Field("timeBeforeFalling", &FallingPlatform::timeBeforeFalling);
    type.Field("destroyAfterTime", &FallingPlatform::destroyAfterTime);
    type.Field("myCollider", &FallingPlatform::myCollider);
    type.Field("myAnimator", &FallingPlatform::myAnimator);
    type.Field("timeBeforeReset", &FallingPlatform::timeBeforeReset);
    type.Field("reappearVFX", &FallingPlatform::reappearVFX);
    type.Field("vfxOffset", &FallingPlatform::vfxOffset);
    type.Field("layerMask", &FallingPlatform::layerMask);
    type.Operation("ResetPlatform", &FallingPlatform::ResetPlatform);
    type.Operation("startFalling", &FallingPlatform::startFalling);
}

void FallingPlatform::OnCreate() {
    // Replaces whatever mask the field held before creation.
    layerMask = LayerMask::Named({"Default"});
    if (!myCollider) myCollider = GetComponent<BoxCollider>();
    if (!myCollider) LogInfo("This Falling Platform has no Collider Attached to it");
    if (!myAnimator) myAnimator = GetComponentInChildren<Animator>();
    if (!myAnimator) LogInfo("This falling platform has no animator attached to it");
}

void FallingPlatform::OnFrame() {
    if (isTriggered || !myCollider || !IsStoodOn()) return;
    // Set before the delay in Fall begins; otherwise the next frame would find the same actor and
    // start another fall.
    isTriggered = true;
    StartRoutine(Fall());
}

bool FallingPlatform::IsStoodOn() {
    constexpr Vec2 kAbove{0, 2};
    // A first test that spares the strip query when nothing is near. With the platform's top at y
    // = 16, the shrunk box ends at 15 and, moved up by 2, at 17.
    if (!CheckColAtPlace(kAbove, layerMask)) return false;
    // The strip query refills castResults, and its count keeps the loop off entries left by the
    // first test.
    for (const Collider* found : std::span(castResults).first(CheckColsInDirAll(kAbove, layerMask))) {
        // Only a mover that stands on something: one that jumps past does not count.
        const Ref<Actor> actor = found->GetComponent<Actor>();
        if (actor && actor->onGround) return true;
    }
    return false;
}

bool FallingPlatform::CheckColAtPlace(Vec2 extraPos, LayerMask layer) {
    const Rect box = myCollider->Bounds().Grown(-kShrink).Moved(extraPos);
    return !Use<Physics>().OverlapBox(box, layer, castResults).empty();
}

int FallingPlatform::CheckColsInDirAll(Vec2 /*dir*/, LayerMask layer) {
    const Rect bounds = myCollider->Bounds();
    // A platform from x = 0 to 16 with its top at y = 8 is probed from x = 1 to 15 and y = 8 to 9.
    const Rect strip{{bounds.min.x + kShrink, bounds.max.y}, {bounds.max.x - kShrink, bounds.max.y + 1}};
    return static_cast<int>(Use<Physics>().OverlapBox(strip, layer, castResults).size());
}

Routine FallingPlatform::Fall() {
    co_await Seconds(timeBeforeFalling);
    if (myAnimator) myAnimator->Play("Fall");
    if (myCollider && myCollider->IsEnabled()) myCollider->SetEnabled(false);
    // With the default times, the platform is back 3.5 seconds after the touch.
    co_await Seconds(timeBeforeReset);
    ResetPlatform();
}

void FallingPlatform::ResetPlatform() {
    // Arms OnFrame again, so a grounded actor found on top after this sets off the next fall.
    isTriggered = false;
    if (myAnimator) myAnimator->Play("Idle");
    if (myCollider && !myCollider->IsEnabled()) myCollider->SetEnabled(true);
    if (!reappearVFX.empty()) Utils::PlayVFX(reappearVFX, Owner().Position() + vfxOffset);
}

}  // namespace tarvock
