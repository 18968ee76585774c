/*
 * Trails a target in whole pixels and adds a shake on top. OnFrame updates the shake offset and
 * then Position; OnLateFrame adds the two and moves the object. Position never takes in the shake,
 * so the trailing is not thrown off by it. The shake requests just set a direction and a timer,
 * which later frames use up.
 */
#include "world/camera/PixelCameraController.h"

#include "engine/data/Type.h"

namespace tarvock {
namespace {

constexpr float kSecondsPerShakeStep = 0.04f;
// Turns the time left into the reach of a shake, so it fades as the timer runs down.
constexpr float kPixelsPerSecondLeft = 10;
constexpr float kShortestDirection = 1e-5f;

}  // namespace

void PixelCameraController::Describe(Type<PixelCameraController>& type) {
    type.Field("m_Target", &PixelCameraController::m_Target);
    type.Field("m_XOffset", &PixelCameraController::m_XOffset);
    type.Field("m_YOffset", &PixelCameraController::m_YOffset);
    type.Field("m_DampTime", &PixelCameraController::m_DampTime);
    type.Field("m_EnableBounds", &PixelCameraController::m_EnableBounds);
    type.Field("m_MinY", &PixelCameraController::m_MinY);
    type.Field("m_MaxY", &PixelCameraController::m_MaxY);
    type.Field("m_MinX", &PixelCameraController::m_MinX);
    type.Field("m_MaxX", &PixelCameraController::m_MaxX);
    type.Operation("Shake", &PixelCameraController::Shake);
    type.Operation("DirectionalShake", &PixelCameraController::DirectionalShake);
    type.Operation("StopShake", &PixelCameraController::StopShake);
}

void PixelCameraController::DirectionalShake(float dir_x, float dir_y, float time) {
    const Vec2 direction{dir_x, dir_y};
    // A direction too short to normalize counts as none, which NextShakeOffset takes as a random
    // shake. Shake relies on this by passing zeros.
    shakeDirection = direction.Length() > kShortestDirection ? direction.Normalized() : Vec2{};
    lastDirectionalShake = 0;
    // The longer time wins, though the new direction replaces that of a running shake.
    shakeTimer = std::max(shakeTimer, time);
}

bool PixelCameraController::OnInterval(float interval) {
    // For an interval of 0.04, a frame from 0.07 to 0.09 goes from step 1 to step 2 and gives
    // true.
    return std::floor((Time::Now() - Time::Delta()) / interval) < std::floor(Time::Now() / interval);
}

void PixelCameraController::OnCreate() {
    // The first controller stays; a later one removes its whole object.
    if (instance) return Owner().Destroy();
    instance = this;
}

void PixelCameraController::OnStart() {
    Position = RoundToPixel(Owner().Position());
    if (!m_Target) LogInfo("There is no camera target");
}

void PixelCameraController::OnFrame() {
    if (shakeTimer > 0) {
        if (OnInterval(kSecondsPerShakeStep)) shakeVector = NextShakeOffset();
        shakeTimer -= Time::Delta();
    }
    // Also clears the offset after StopShake, which sets nothing but the timer.
    if (shakeTimer <= 0) shakeVector = {};

    if (!m_Target) return;
    const Vec2 target = m_Target->Position();
    Position = {Trail(Position.x, std::trunc(target.x) + m_XOffset, m_MinX, m_MaxX),
                Trail(Position.y, std::trunc(target.y) + m_YOffset, m_MinY, m_MaxY)};
}

void PixelCameraController::OnLateFrame() {
    const Vec2 shaken = Position + shakeVector;
    Owner().SetPosition({std::floor(shaken.x), std::floor(shaken.y)});
}

Vec2 PixelCameraController::NextShakeOffset() {
    // With 0.35 s left, 3.5 is rounded up to a reach of 4 pixels.
    const int reach = static_cast<int>(std::ceil(shakeTimer * kPixelsPerSecondLeft));
    const auto draw = [reach] { return static_cast<float>(Random::Range(-reach, reach + 1)); };
    // Starts at 1 and then flips its sign each step, so a directional shake first goes against its
    // direction and then swings back and forth.
    lastDirectionalShake = lastDirectionalShake == 0 ? 1 : -lastDirectionalShake;
    const Vec2 offset =
        shakeDirection.IsZero() ? Vec2{draw(), draw()} : -shakeDirection * (lastDirectionalShake * reach);
    return {offset.x, std::clamp(offset.y, -1.0f, 1.0f)};
}

float PixelCameraController::Trail(float position, float goal, int min, int max) const {
    if (position == goal) return position;
    // From 100 towards 140, with a frame of 0.02 s and a damp time of 0.4 s, this gives 102. A
    // damp time of 0 goes straight to the goal.
    const float next = std::trunc(m_DampTime > 0 ? Lerp(position, goal, Time::Delta() / m_DampTime) : goal);
    // The lower bound is applied last, so it wins if the two bounds are crossed.
    return m_EnableBounds ? std::max<float>(min, std::min<float>(next, max)) : next;
}

}  // namespace tarvock
