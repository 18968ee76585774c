#pragma once

#include "engine/widgets/AlphaGroup.h"
#include "engine/widgets/Label.h"

namespace tarvock {

/// A strip of text that fades in, stays and fades out, in real time: the message bar and the HUD's banner.
class FadingMessage {
public:
    enum class MessageState { Invisible, Showing, Hiding, Visible };

    /// Begins empty and invisible. The strip carries an `AlphaGroup`.
    void Initialize(SceneObject& strip, Ref<Label> stripText);
    /// A text that follows another still showing takes over its duration, counted afresh.
    void Show(std::string_view text, float visibleDuration);
    /// Gone at once, such as when the level that it spoke of is left.
    void Hide();
    MessageState State() const { return state; }

private:
    Routine FadeInHoldAndFadeOut(float visibleDuration);
    Routine Fade(float from, float to);

    Ref<Label> label;
    Ref<AlphaGroup> group;
    MessageState state = MessageState::Invisible;
    float secondsVisible = 0;
    RoutineHandle routine;
};

}  // namespace tarvock
