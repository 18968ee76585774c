/*
 * Runs the platform's whole cycle as one routine, started in OnStart and stopped in OnDisable.
 * Cycle alternates Show, which sets opacity and solidity together, with waits and with Fade, which
 * touches opacity alone, so the collider changes only at the ends of a fade.
 */
#include "world/solids/DisappearingPlatform.h"

#include "engine/data/Type.h"

namespace tarvock {
namespace {

constexpr float kFadeTime = 0.3f;
constexpr float kHiddenAlpha = 0.2f;
constexpr float kHoldTime = 1.5f;

}  // namespace

void DisappearingPlatform::Describe(Type<DisappearingPlatform>& type) {
    type.Field("isVisibleOnStart", &DisappearingPlatform::isVisibleOnStart);
    type.Field("spriteRenderer", &DisappearingPlatform::spriteRenderer);
    type.Field("collider", &DisappearingPlatform::collider);
    type.Property("ShouldRun", &DisappearingPlatform::ShouldRun);
}

void DisappearingPlatform::OnStart() {
    shouldRun = true;
    if (!spriteRenderer) spriteRenderer = GetComponentInChildren<SpriteRenderer>();
    if (!collider) collider = GetComponent<Collider>();
    collider->SetEnabled(true);
    routine = StartRoutine(Cycle());
}

void DisappearingPlatform::OnDisable() {
    // Being switched on again does not start the cycle afresh: the platform stays as it was left.
    shouldRun = false;
    routine.Stop();
}

Routine DisappearingPlatform::Cycle() {
    if (!spriteRenderer) co_return;
    // A hidden start plays the hidden half first, because the loop below begins with the platform
    // shown.
    if (!isVisibleOnStart) {
        Show(kHiddenAlpha, false);
        co_await Seconds(kHoldTime);
        co_await Fade(kHiddenAlpha, 1);
    }
    // One round takes 1.5 + 0.3 + 1.5 + 0.3 = 3.6 seconds, of which the first 1.8 are solid.
    while (shouldRun) {
        Show(1, true);
        co_await Seconds(kHoldTime);
        // Still solid while it fades out.
        co_await Fade(1, kHiddenAlpha);
        Show(kHiddenAlpha, false);
        co_await Seconds(kHoldTime);
        co_await Fade(kHiddenAlpha, 1);
    }
}

Routine DisappearingPlatform::Fade(float from, float to) {
    // Stops short of the end value, which the Show after it sets exactly: with frames of 0.1 s, a
    // fade from 1 to 0.2 draws about 0.73 and 0.47.
    for (float clock = Time::Delta(); clock < kFadeTime; clock += Time::Delta()) {
        spriteRenderer->SetAlpha(Lerp(from, to, clock / kFadeTime));
        co_await NextFrame();
    }
}

void DisappearingPlatform::Show(float alpha, bool solid) {
    spriteRenderer->SetAlpha(alpha);
    if (collider->IsEnabled() != solid) collider->SetEnabled(solid);
}

}  // namespace tarvock
