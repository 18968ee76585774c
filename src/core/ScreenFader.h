#pragma once

#include "engine/widgets/Image.h"

namespace tarvock {

/// Fades the whole screen between clear and black. The game starts black, and clears by itself.
class ScreenFader final : public Component {
public:
    static inline Ref<ScreenFader> Me;

    Ref<Image> FadeImage;
    /// The seconds of a whole fade.
    float fadeSpeed = 1.5f;

    static void Describe(Type<ScreenFader>& type);

    /// From clear to black. If nothing fades it out, the black is taken away after some seconds.
    void FadeIn();
    /// From black to clear.
    void FadeOut();
    void FadeOutIfFaderVisible();
    void EnsureVisible() const { FadeImage->color = kBlack; }
    void EnsureInvisible() const { FadeImage->color = kClear; }

    bool IsVisible() const { return FadeImage && FadeImage->color != kClear; }
    bool IsFading() const { return t < 1; }
    /// Black, or on its way there.
    bool IsFadedIn() const { return safetyNetTimer > 0; }

private:
    void OnCreate() override;
    void OnFrame() override;

    bool modeFadeIn = false;
    float t = 0;
    float safetyNetTimer = 0;
};

}  // namespace tarvock
