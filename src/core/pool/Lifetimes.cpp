/*
 * Ends, hides or reveals objects after a wait. Two components send their object back to the pool,
 * one after a random time and one after a set time or when play stops; the other two switch
 * objects on or off around creation and activation. The waits begin when the object is switched
 * on, so a reused instance starts a fresh one.
 */
#include "core/pool/Lifetimes.h"

#include "actors/health/HealthBase.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/data/Type.h"

namespace tarvock {
namespace {

/// How long an object that the pool does not take lingers, switched off.
constexpr float kDestroyDelay = 2;
constexpr float kRealSecondsBeforeShowing = 3;

}  // namespace

void ReturnItemsToPoolAfterRandomWaitTime::Describe(Type<ReturnItemsToPoolAfterRandomWaitTime>& type) {
    type.Field("TimeInSecsMin", &ReturnItemsToPoolAfterRandomWaitTime::TimeInSecsMin);
    type.Field("TimeInSecsMax", &ReturnItemsToPoolAfterRandomWaitTime::TimeInSecsMax);
}

void ReturnItemsToPoolAfterRandomWaitTime::OnEnable() {
    // Drawn anew at each switching on, so objects that appear together need not vanish together.
    StartRoutine(ReturnAfter(Random::Range(TimeInSecsMin, TimeInSecsMax)));
}

Routine ReturnItemsToPoolAfterRandomWaitTime::ReturnAfter(float waitTime) {
    co_await Seconds(waitTime);
    Utils::ReturnToPoolOrDestroyObject(&Owner(), true, kDestroyDelay);
}

void DestroyObjectAfterWaitTime::Describe(Type<DestroyObjectAfterWaitTime>& type) {
    type.Field("TimeInSecs", &DestroyObjectAfterWaitTime::TimeInSecs);
    type.Operation("SetTime", &DestroyObjectAfterWaitTime::SetTime);
}

// The new time replaces the field itself. `OnEnable` passes that field back in, so a reused
// instance keeps the last time it was given.
void DestroyObjectAfterWaitTime::SetTime(float time) {
    TimeInSecs = time;
    timer = 0;
    isDestroyed = false;
}

void DestroyObjectAfterWaitTime::OnFrame() {
    // Tested before `isDestroyed`, so an object whose time is already up is still sent back when
    // play stops, and without the lingering delay.
    if (GameManager::Me && GameManager::Me->HasPlayStopped()) {
        isDestroyed = true;
        return Utils::ReturnToPoolOrDestroyObject(&Owner());
    }
    // An object may stay on for a while after `Expire`, and without this it would be killed or
    // returned again in each frame.
    if (isDestroyed) return;
    timer += Time::Delta();
    if (timer > TimeInSecs) Expire();
}

void DestroyObjectAfterWaitTime::Expire() {
    isDestroyed = true;
    if (const auto health = GetComponent<HealthBase>()) {
        health->Kill();
    } else {
        Utils::ReturnToPoolOrDestroyObject(&Owner(), true, kDestroyDelay);
    }
}

void DisableOnActive::Describe(Type<DisableOnActive>& type) {
    type.Field("SkipDisableInEditor", &DisableOnActive::SkipDisableInEditor);
}

void DisableOnActive::OnCreate() {
    // The object stays on only when both hold: the flag is set and the game runs in the editor.
    if (!SkipDisableInEditor || !Engine::Get().IsEditor()) Owner().SetActive(false);
}

void EnableObjectAfterWaitTime::Describe(Type<EnableObjectAfterWaitTime>& type) {
    type.Field("TargetObject", &EnableObjectAfterWaitTime::TargetObject);
}

// Hiding the target here makes it wait the full time again at the next switching on.
void EnableObjectAfterWaitTime::OnDisable() {
    if (TargetObject) TargetObject->SetActive(false);
}

Routine EnableObjectAfterWaitTime::ShowLater() {
    co_await RealSeconds(kRealSecondsBeforeShowing);
    if (TargetObject) TargetObject->SetActive(true);
}

}  // namespace tarvock
