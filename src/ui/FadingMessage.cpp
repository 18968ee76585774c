/*
 * Runs one message at a time through fading in, holding and fading out. `Show` starts a routine on
 * the game manager; the routine moves `state` along, and `Show` reads it to choose between a new
 * run and a longer hold. `Initialize` must come first, as `Show` does nothing without a label and
 * a group.
 */
#include "ui/FadingMessage.h"

#include "core/GameManager.h"
#include "engine/base/Strings.h"

namespace tarvock {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void FadingMessage::Initialize(SceneObject& strip, Ref<Label> stripText) {
    label = stripText;
    group = strip.GetComponent<AlphaGroup>();
    if (label) label->text.clear();
    if (group) group->alpha = 0;
}

void FadingMessage::Show(std::string_view text, float visibleDuration) {
    if (!label || !group || IsBlank(text)) return;
    label->text = text;
    secondsVisible = 0;
    // Only the count restarts here: in a 2 second hold, a text that arrives after 1.5 seconds
    // stays for 2 more. During the fade-out a new run starts instead.
    if (state == MessageState::Showing || state == MessageState::Visible) return;
    // The game manager is always on, so the message runs its course while its screen is hidden.
    GameManager::Me->RestartRoutine(routine, FadeInHoldAndFadeOut(visibleDuration));
}

void FadingMessage::Hide() {
    routine.Stop();
    state = MessageState::Invisible;
    if (group) group->alpha = 0;
}

Routine FadingMessage::FadeInHoldAndFadeOut(float visibleDuration) {
    state = MessageState::Showing;
    co_await Fade(0, 1);
    state = MessageState::Visible;
    for (; secondsVisible < visibleDuration; secondsVisible += Time::RealDelta()) co_await NextFrame();
    state = MessageState::Hiding;
    co_await Fade(1, 0);
    state = MessageState::Invisible;
}

Routine FadingMessage::Fade(float from, float to) {
    for (float time = 0; time < kFadeSeconds; time += Time::RealDelta()) {
        group->alpha = Lerp(from, to, time / kFadeSeconds);
        co_await NextFrame();
    }
    // The loop ends before it has drawn the full fade, so the end value is set outright.
    group->alpha = to;
}

}  // namespace tarvock
