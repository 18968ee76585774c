/*
 * Switches music on and off by running one fade at a time over the menu's or the levels' audio
 * source. PlayMusic picks the source and starts a routine that moves its volume a little each
 * frame. Both sources share isPlaying, so a request to stop must name the music that is playing.
 */
#include "core/sound/MusicManager.h"

#include "core/GameManager.h"
#include "engine/data/Type.h"

namespace tarvock {
namespace {

constexpr float kQuietestMusic = 0.01f;
constexpr float kLoudestMusic = 0.99f;
// Volume gained in one FadeInTime. At 5 seconds that is 0.04 a second, so reaching 0.5 takes about
// 12.5 seconds, not 5.
constexpr float kRisePerFadeInTime = 0.2f;
constexpr float kSilence = 0.001f;

}  // namespace

void MusicManager::Describe(Type<MusicManager>& type) {
    type.Field("audioMenuMusic", &MusicManager::audioMenuMusic);
    type.Field("audioGamePlayMusic", &MusicManager::audioGamePlayMusic);
    type.Field("gamePlayMusicClips", &MusicManager::gamePlayMusicClips);
    type.Field("FadeInTime", &MusicManager::FadeInTime);
    type.Field("FadeOutTime", &MusicManager::FadeOutTime);
    type.Property("isPlaying", &MusicManager::isPlaying);
    type.Operation("PlayMenuMusic", &MusicManager::PlayMenuMusic);
    type.Operation("PlayGameplayMusic", &MusicManager::PlayGameplayMusic);
}

void MusicManager::PlayMusic(bool play, bool mainMenu) {
    // The player's music setting blocks only a start; a stop still goes through when music is off.
    if (play == isPlaying || (play && !GameManager::Me->MusicOn())) return;
    isPlaying = play;
    const Ref<AudioSource> source = mainMenu ? audioMenuMusic : audioGamePlayMusic;
    const Ref<AudioSource> other = mainMenu ? audioGamePlayMusic : audioMenuMusic;
    // Ends the earlier fade before a new one starts, or both would pull at the volume.
    fadeRoutine.Stop();
    // A fade-out that was just cut short leaves its source sounding, so the other one is silenced
    // outright.
    if (play && other) {
        other->Stop();
        other->SetVolume(0);
    }
    if (source) fadeRoutine = StartRoutine(play ? FadeIn(source) : FadeOut(source));
}

void MusicManager::SetRandomGameplayMusic() {
    if (audioGamePlayMusic && !gamePlayMusicClips.empty()) audioGamePlayMusic->clip = Random::Pick(gamePlayMusicClips);
}

void MusicManager::SetVolume(float volume) {
    if (audioMenuMusic) audioMenuMusic->SetVolume(volume);
    if (audioGamePlayMusic) audioGamePlayMusic->SetVolume(volume);
}

Routine MusicManager::FadeIn(Ref<AudioSource> source) const {
    source->SetVolume(0);
    source->Play();
    // Read afresh every frame, so that a volume chosen during the fade is not undone by it.
    const auto target = [] { return std::clamp(GameManager::Me->MusicVol(), kQuietestMusic, kLoudestMusic); };
    while (source->Volume() < target()) {
        source->SetVolume(source->Volume() + kRisePerFadeInTime * Time::RealDelta() / FadeInTime);
        co_await NextFrame();
    }
    source->SetVolume(target());
}

Routine MusicManager::FadeOut(Ref<AudioSource> source) const {
    // Taken once, so the volume falls in a straight line: from 0.5 over 2 seconds it loses 0.25 a
    // second.
    const float startVolume = source->Volume();
    while (source->Volume() > kSilence) {
        source->SetVolume(source->Volume() - startVolume * Time::RealDelta() / FadeOutTime);
        co_await NextFrame();
    }
    source->Stop();
    // Restored only after the stop, so the jump in volume is not heard.
    source->SetVolume(startVolume);
}

}  // namespace tarvock
