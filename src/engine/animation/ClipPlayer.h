#pragma once

#include "engine/graphics/SpriteRenderer.h"

namespace tarvock {

/// Steps a sprite renderer through a clip and the clips that follow it, and calls their events.
class ClipCursor {
public:
    /// Shows the clip's first frame; its events follow with the next `Advance`.
    void Start(Asset<SpriteClip> newClip, Ref<SpriteRenderer> newRenderer);
    void Advance(float seconds);
    /// Null once a clip that does not loop has ended.
    const SpriteClip* Playing() const { return clip.get(); }

private:
    static constexpr int kNotBegun = -1;

    bool Step();

    Asset<SpriteClip> clip;
    Ref<SpriteRenderer> renderer;
    int step = kNotBegun;
    float untilNextStep = 0;
};

/// Plays sprite clips on the `SpriteRenderer` of its object, or the first one below it.
class ClipPlayer final : public Component {
public:
    /// Played whenever this is switched on.
    Asset<SpriteClip> clip;

    static void Describe(Type<ClipPlayer>& type);

    /// From its beginning, even if it is playing.
    void Play(Asset<SpriteClip> newClip);
    bool IsPlaying(const Asset<SpriteClip>& which) const { return which && cursor.Playing() == which.get(); }

private:
    void OnEnable() override;
    void OnAnimate() override { cursor.Advance(Time::Delta()); }

    ClipCursor cursor;
};

}  // namespace tarvock
