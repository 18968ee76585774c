#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/widgets/Image.h"
#include "ui/story/UIStorySequence.h"

namespace tarvock {

/// The dream that sends the hero out, told before the first level.
class UIStoryScreen final : public UIStorySequence {
public:
    static inline Ref<UIStoryScreen> Me;

    UIStoryScreen();
    static void Describe(Type<UIStoryScreen>& type);

    void OnRegistered() override { Me = this; }

private:
    void OnLevelInstantiated(SceneObject& level) override { level.SetActive(true); }
    void ShowIntro_Enter() override;
    Routine WriteStory() override;
};

/// The morning after the Wizard King's fall, with its own music and a darkening scrim.
class UIFinalOutroStoryScreen final : public UIStorySequence {
public:
    static inline Ref<UIFinalOutroStoryScreen> Me;

    UIFinalOutroStoryScreen();
    static void Describe(Type<UIFinalOutroStoryScreen>& type);

    void OnRegistered() override { Me = this; }
    /// These advance by the real frame time.
    static Routine FadeIn(Ref<AudioSource> audioSource, float FadeTime);
    static Routine FadeOut(Ref<AudioSource> audioSource, float FadeTime);
    static Routine FadeInImage(Ref<Image> image, float fadeTime, Color targetColor);

private:
    void LeaveWhatCameBefore() override;
    void OnLevelInstantiated(SceneObject& level) override;
    void ShowIntro_Enter() override;
    void FindWidgets() override;
    Routine WriteStory() override;

    Ref<Image> scrimImage;
    Ref<AudioSource> finalMusicAudioSource;
};

/// In a story level: shows the figure of the hero or the heroine, whichever the player chose.
class IntroStoryPlayerChooser final : public Component {
public:
    Ref<SceneObject> ZavivuvObject;
    Ref<SceneObject> RovovObject;

    static void Describe(Type<IntroStoryPlayerChooser>& type);

private:
    void OnStart() override;
};

}  // namespace tarvock
