/*
 * Steps a sprite renderer through clips by elapsed time and calls the events of each frame it
 * enters. `ClipPlayer` and `Animator` both drive a `ClipCursor`: `Start` shows the first frame,
 * `Advance` does the rest.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/data/Type.h"

namespace tarvock {

void ClipCursor::Start(Asset<SpriteClip> newClip, Ref<SpriteRenderer> newRenderer) {
    clip = std::move(newClip);
    renderer = newRenderer;
    step = kNotBegun;
    untilNextStep = 0;
    if (!clip) return;
    renderer->clip = nullptr;
    renderer->sprite = clip->frames.front();
}

void ClipCursor::Advance(float seconds) {
    if (!clip) return;
    untilNextStep -= seconds;
    // Goes through each frame that has come due, so a slow game frame loses no events. At 10
    // frames a second, a first `Advance` of 0.25 enters frames 0, 1 and 2 and leaves 0.05 seconds
    // to wait.
    while (untilNextStep <= 0 && Step()) {
        const auto events = clip->events.find(step);
        if (events == clip->events.end()) continue;
        // An event may start another clip, and so let go of this one.
        const Asset<SpriteClip> held = clip;
        for (const Call& call : events->second) call.InvokeFrom(renderer->Owner());
        // An event has called `Start`, so the new clip waits for the next `Advance`.
        if (step == kNotBegun) return;
    }
}

bool ClipCursor::Step() {
    if (++step == clip->FrameCount()) {
        step = 0;
        // `loops` wins over `next`. The new pointer shares ownership with the old clip, which
        // keeps the following clip alive.
        if (!clip->loops) clip = clip->next ? Asset<SpriteClip>(clip, clip->next) : nullptr;
        if (!clip) return false;
    }
    untilNextStep += 1 / clip->framesPerSecond;
    renderer->sprite = clip->frames[step];
    return true;
}

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Field("clip", &ClipPlayer::clip);
}

void ClipPlayer::Play(Asset<SpriteClip> newClip) {
    cursor.Start(std::move(newClip), GetComponentInChildren<SpriteRenderer>());
}

void ClipPlayer::OnEnable() {
    if (clip) Play(clip);
}

}  // namespace tarvock
