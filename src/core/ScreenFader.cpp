/*
 * Drives the alpha of a black image from a progress value t, which runs from 0 to 1 in either
 * direction. FadeIn and FadeOut set the direction and restart t, and OnFrame advances it and
 * paints.
 */
#include "core/ScreenFader.h"

#include "engine/data/Type.h"

namespace tarvock {
namespace {

constexpr float kLongestBlack = 5;
constexpr float kAsGoodAsDone = 0.98f;

}  // namespace

void ScreenFader::Describe(Type<ScreenFader>& type) {
    type.Field("FadeImage", &ScreenFader::FadeImage);
    type.Field("fadeSpeed", &ScreenFader::fadeSpeed);
    type.Property("IsVisible", &ScreenFader::IsVisible);
    type.Property("IsFading", &ScreenFader::IsFading);
    type.Operation("FadeIn", &ScreenFader::FadeIn);
    type.Operation("FadeOut", &ScreenFader::FadeOut);
    type.Operation("FadeOutIfFaderVisible", &ScreenFader::FadeOutIfFaderVisible);
}

void ScreenFader::FadeIn() {
    modeFadeIn = true;
    t = 0;
    safetyNetTimer = kLongestBlack;
}

void ScreenFader::FadeOut() {
    modeFadeIn = false;
    t = 0;
    safetyNetTimer = 0;
    // At once, or this frame would show what the fade is meant to reveal.
    EnsureVisible();
}

void ScreenFader::FadeOutIfFaderVisible() {
    // The direction is checked as well because a fade to black that was just requested may not
    // have painted anything yet.
    if (IsVisible() || modeFadeIn) FadeOut();
}

void ScreenFader::OnCreate() {
    Me = this;
    EnsureVisible();
}

void ScreenFader::OnFrame() {
    // Slowed or stopped time would hold the fade back, so real time is used then.
    const float delta = Time::Scale() < 1 ? Time::RealDelta() : Time::Delta();
    if (safetyNetTimer > 0) {
        safetyNetTimer -= delta;
        if (safetyNetTimer <= 0) EnsureInvisible();
    }
    if (!IsFading()) return;
    // With fadeSpeed at 1.5, a frame of 0.03 seconds adds 0.02.
    t += delta / fadeSpeed;
    if (t > kAsGoodAsDone) t = 1;
    FadeImage->color = kBlack.WithAlpha(modeFadeIn ? t : 1 - t);
}

}  // namespace tarvock
