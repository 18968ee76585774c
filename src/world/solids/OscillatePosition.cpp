/*
 * Sets its object's place each frame from a clock, as a sine-weighted mix of two offsets, after
 * OnStart has turned initialT into a starting time.
 */
#include "world/solids/OscillatePosition.h"

#include <numbers>

#include "engine/data/Type.h"

namespace tarvock {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

}  // namespace

void OscillatePosition::Describe(Type<OscillatePosition>& type) {
    type.Field("from", &OscillatePosition::from);
    type.Field("to", &OscillatePosition::to);
    type.Field("speed", &OscillatePosition::speed);
    type.Field("time", &OscillatePosition::time);
    type.Field("initialT", &OscillatePosition::initialT);
    type.Field("initialPos", &OscillatePosition::initialPos);
}

void OscillatePosition::OnStart() {
    initialPos = Owner().Position();
    time = 0;
    // Inverts the formula in OnFrame. An initialT of 0 at speed 0.05 gives -5 seconds, a quarter
    // swing before the middle. The clamp keeps asin in its domain, and a speed of 0 would divide
    // by zero.
    if (speed > 0) time = std::asin(std::clamp(2 * initialT - 1, -1.0f, 1.0f)) / (kTurn * speed);
}

void OscillatePosition::OnFrame() {
    const float share = (std::sin(kTurn * speed * time) + 1) / 2;
    Owner().SetPosition(initialPos + Lerp(from, to, share));
    time += Time::Delta();
}

}  // namespace tarvock
