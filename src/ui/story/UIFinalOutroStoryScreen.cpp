/*
 * Tells the outro over its own level, with music and a scrim that fades in before the text. The
 * base class loads the level and enters ShowIntro, which shows it and starts WriteStory. That
 * routine starts the fades as separate routines on the game manager and keeps time with its own
 * waits, so the waits and the fade lengths have to be changed together.
 */
#include <algorithm>

#include "core/C.h"
#include "core/GameManager.h"
#include "core/InputManager.h"
#include "core/ScreenFader.h"
#include "core/Utils.h"
#include "core/sound/MusicManager.h"
#include "engine/data/Type.h"
#include "ui/UIManager.h"
#include "ui/story/UIStoryScreens.h"

namespace tarvock {
namespace {

constexpr double kSecondsBeforeScrim = 5;
constexpr double kSecondsAfterScrim = 1;
// Must outlast kMusicFadeOutSeconds: the state entered after this wait destroys the level that
// holds the audio source. Now 4 seconds cover a fade of 2.
constexpr double kSecondsOfMusicFadeOut = 4;
constexpr float kScrimFadeSeconds = 1;
constexpr float kMusicFadeInSeconds = 1;
constexpr float kMusicFadeOutSeconds = 2;
/// The fade in moves a fifth as fast as its time suggests.
constexpr float kFadeInShare = 0.2f;
constexpr float kFullVolume = 0.99f;
constexpr float kSilence = 0.001f;

}  // namespace

// A line takes its characters times 0.08 seconds plus 1.6: "The Wizard King is no more." has 27,
// so about 3.8 seconds.
UIFinalOutroStoryScreen::UIFinalOutroStoryScreen()
    : UIStorySequence({.level = "Story.Final.Outro.World.1",
                       .name = "final outro",
                       .world = 1,
                       .secondsPerCharacter = 0.08f,
                       .secondsAfterLine = 1.6f,
                       .closingSeconds = 15}) {
    storyLines = {
        "It's a brand new day in the kingdom!",
        "The Wizard King is no more.",
        "I thank the invisible angel, who guided my every step!",
        "Here's to a new beginning!",
        "---",
    };
}

void UIFinalOutroStoryScreen::Describe(Type<UIFinalOutroStoryScreen>& type) {
    type.Base<UIStorySequence>();
}

void UIFinalOutroStoryScreen::LeaveWhatCameBefore() {
    GameManager::Me->Unload();
    InputManager::Me->EnableDisableMaps(true);
    MusicManager::Me->PlayGameplayMusic(false);
    GameManager::Me->ResetNumTimesDeadInLevel();
}

// The level stays hidden until ShowIntro_Enter. A level without an AudioSource is allowed; the
// story then runs without this music.
void UIFinalOutroStoryScreen::OnLevelInstantiated(SceneObject& level) {
    level.SetActive(false);
    finalMusicAudioSource = level.GetComponent<AudioSource>();
}

void UIFinalOutroStoryScreen::ShowIntro_Enter() {
    // Shown before StartStory, whose routine plays the audio source on this level.
    if (storyLevelObject) storyLevelObject->SetActive(true);
    ScreenFader::Me->FadeOut();
    UIManager::Me->SwitchScreen(C::UI_FINAL_OUTRO_STORY);
    StartStory();
    GameManager::Me->ShowLoadingScreen(false);
    GameManager::Me->SetCameraForOutroStory();
}

void UIFinalOutroStoryScreen::FindWidgets() {
    scrimImage = Utils::FindChildComponent<Image>(&Owner(), "Scrim");
}

Routine UIFinalOutroStoryScreen::WriteStory() {
    Color target = kBlack;
    if (scrimImage) {
        // The full colour must be read before the alpha is cleared, or the scrim would fade to a
        // transparent target.
        target = scrimImage->color;
        scrimImage->color.a = 0;
    }
    GameManager& game = *GameManager::Me;
    if (finalMusicAudioSource) game.StartRoutine(FadeIn(finalMusicAudioSource, kMusicFadeInSeconds));
    co_await Seconds(kSecondsBeforeScrim);
    // The fade is not awaited. It takes 1 second, as does the wait below, so typing starts about 6
    // seconds in with the scrim in place.
    if (scrimImage) game.StartRoutine(FadeInImage(scrimImage, kScrimFadeSeconds, target));
    co_await Seconds(kSecondsAfterScrim);
    co_await TypeLines();
    co_await WaitForSkip();
    if (finalMusicAudioSource) game.StartRoutine(FadeOut(finalMusicAudioSource, kMusicFadeOutSeconds));
    co_await Seconds(kSecondsOfMusicFadeOut);
    ChangeState(States::Exit);
}

Routine UIFinalOutroStoryScreen::FadeIn(Ref<AudioSource> audioSource, float FadeTime) {
    audioSource->SetVolume(0);
    audioSource->Stop();
    audioSource->Play();
    // The source is tested again on each round, since it can vanish with its level between frames.
    while (audioSource && audioSource->Volume() < kFullVolume) {
        audioSource->SetVolume(audioSource->Volume() + kFadeInShare * Time::RealDelta() / FadeTime);
        co_await NextFrame();
    }
    if (audioSource) audioSource->SetVolume(kFullVolume);
}

Routine UIFinalOutroStoryScreen::FadeOut(Ref<AudioSource> audioSource, float FadeTime) {
    const float startVolume = audioSource->Volume();
    while (audioSource && audioSource->Volume() > kSilence) {
        // Steps are shares of the starting volume, so a quiet source takes as long as a loud one:
        // from 0.8 over 2 seconds it loses 0.4 a second.
        audioSource->SetVolume(audioSource->Volume() - startVolume * Time::RealDelta() / FadeTime);
        co_await NextFrame();
    }
    if (!audioSource) co_return;
    audioSource->Stop();
    // The old volume returns only after the stop, so the jump isn't heard and a later Play isn't
    // silent.
    audioSource->SetVolume(startVolume);
}

Routine UIFinalOutroStoryScreen::FadeInImage(Ref<Image> image, float fadeTime, Color targetColor) {
    if (!image) co_return;
    const Color start = image->color;
    for (float t = 0; t < 1 && image; t += Time::RealDelta() / fadeTime) {
        image->color = Lerp(start, targetColor, t);
        co_await NextFrame();
    }
    // The loop ends without drawing the last step: with steps of 0.4 it draws 0, 0.4 and 0.8, then
    // leaves at 1.2.
    if (image) image->color = targetColor;
}

}  // namespace tarvock
