/*
 * Moves the main camera after its target once a frame, in whole pixels. A new target or a fresh
 * start makes it cut straight there; after that a dead zone, look-ahead and damping lead to an
 * ideal position, which the shown one follows in steps. Both are confined to the boundary if there
 * is one. A shake is added last and is not kept in the shown position, so it leaves no drift
 * behind.
 */
#include "engine/graphics/FollowCamera.h"

#include "engine/data/Type.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Roster.h"

namespace tarvock {
namespace {

/// Pixels of look-ahead gained for each pixel travelled, so that a mere turn does not swing the view.
constexpr float kLeadPerPixel = 0.5f;
/// Swings a second; they differ so that a shake does not follow a line.
constexpr Vec2 kShakeRate{17, 23};

Vec2 Rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

float Damp(float from, float to, float seconds) {
    // Leaves the same share of the way after a given time at any frame rate: about 37% once
    // `seconds` have passed. Zero jumps there at once.
    return seconds > 0 ? Lerp(to, from, std::exp(-Time::Delta() / seconds)) : to;
}

/// The camera's next whole pixel along one axis. Rounding `ideal` would make a target that moves in uneven whole
/// steps tremble on the screen, so the camera copies the target's steps for as long as that keeps it within a pixel.
float Step(float shown, float targetStep, float ideal, float idealStep) {
    // With `shown` 10, a target step of 2 and `ideal` moving by 1.2 to 11.4, the camera goes to
    // 12, which lies within the limits 11 and 12. If the target stands still or moves against
    // `ideal`, the camera stays until the limits push it.
    const float inStep = shown + (targetStep * idealStep > 0 ? targetStep : 0);
    return std::clamp(inStep, std::ceil(ideal - 1), std::floor(ideal + 1));
}

float Confine(float centre, float halfView, float min, float max) {
    // A boundary narrower than the view is centred instead: from 0 to 300 with a half view of 200
    // gives 150. Clamping would have its limits the wrong way round.
    return max - min > 2 * halfView ? std::clamp(centre, min + halfView, max - halfView) : (min + max) / 2;
}

}  // namespace

void FollowCamera::Describe(Type<FollowCamera>& type) {
    type.Field("lensSize", &FollowCamera::lensSize);
    type.Field("offset", &FollowCamera::offset);
    type.Field("deadZone", &FollowCamera::deadZone);
    type.Field("damping", &FollowCamera::damping);
    type.Field("lookAhead", &FollowCamera::lookAhead);
    type.Property("target", &FollowCamera::Target, &FollowCamera::Follow);
}

void FollowCamera::Follow(Ref<SceneObject> newTarget) {
    target = newTarget;
    // Without a target there is nowhere to cut to, and the camera stays where it is.
    if (target) mustCut = true;
}

void FollowCamera::Shake(Vec2 amplitude, float seconds) {
    shakeAmplitude = amplitude;
    shakeSeconds = shakeLeft = seconds;
}

void FollowCamera::OnEnable() {
    Roster<FollowCamera>::Add(*this);
    mustCut = true;
    shakeLeft = 0;
}

void FollowCamera::OnDisable() {
    Roster<FollowCamera>::Remove(*this);
}

void FollowCamera::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    camera->size = lensSize;
    if (std::exchange(mustCut, false)) {
        // Takes over the camera's present position, which is what remains if there is no target.
        shown = camera->Owner().Position();
        if (target) Cut();
    } else if (target) {
        Track();
    }
    shown = Rounded(Confined(shown));
    shakeLeft = std::max(0.0f, shakeLeft - Time::Delta());
    camera->Owner().SetPosition(shown + ShakeOffset());
}

// Sets everything that `Track` carries from frame to frame, so the jump does not count as a step
// of the target or add look-ahead.
void FollowCamera::Cut() {
    focus = lastTargetPosition = Rounded(target->Position());
    lead = 0;
    shown = ideal = Confined(focus + offset);
}

void FollowCamera::Track() {
    const Vec2 position = Rounded(target->Position());
    const Vec2 targetStep = position - std::exchange(lastTargetPosition, position);
    const Vec2 lastFocus = focus;
    // The focus moves only when the target leaves the zone round it: with a zone of 10, a focus at
    // 100 and a target at 115, it is pulled to 105, which adds 2.5 to the lead.
    focus = {std::clamp(focus.x, position.x - deadZone.x, position.x + deadZone.x),
             std::clamp(focus.y, position.y - deadZone.y, position.y + deadZone.y)};
    lead = std::clamp(lead + (focus.x - lastFocus.x) * kLeadPerPixel, -lookAhead, lookAhead);

    const Vec2 goal = Confined(focus + offset + Vec2(lead, 0));
    const Vec2 last = std::exchange(ideal, {Damp(ideal.x, goal.x, damping.x), Damp(ideal.y, goal.y, damping.y)});
    shown = {Step(shown.x, targetStep.x, ideal.x, ideal.x - last.x),
             Step(shown.y, targetStep.y, ideal.y, ideal.y - last.y)};
}

Vec2 FollowCamera::Confined(Vec2 centre) const {
    if (!boundary) return centre;
    const Vec2 half = Screen::ViewSize(2 * lensSize) / 2;
    return {Confine(centre.x, half.x, boundary->min.x, boundary->max.x),
            Confine(centre.y, half.y, boundary->min.y, boundary->max.y)};
}

Vec2 FollowCamera::ShakeOffset() const {
    // Also guards the division below: time can be left only if `shakeSeconds` was above zero.
    if (shakeLeft <= 0) return {};
    const Vec2 phase = kShakeRate * (2 * kPi * (shakeSeconds - shakeLeft));
    // The swing fades evenly, to half its amplitude when half the time is left.
    return Rounded(shakeAmplitude * Vec2(std::sin(phase.x), std::cos(phase.y)) * (shakeLeft / shakeSeconds));
}

void ImpulseSource::Describe(Type<ImpulseSource>& type) {
    type.Field("amplitude", &ImpulseSource::amplitude);
    type.Field("seconds", &ImpulseSource::seconds);
    type.Operation("Fire", &ImpulseSource::Fire);
}

void ImpulseSource::Fire() const {
    // Shakes each enabled follow camera; a new impulse replaces the shake still running.
    for (FollowCamera* camera : Roster<FollowCamera>::All()) camera->Shake(amplitude, seconds);
}

}  // namespace tarvock
