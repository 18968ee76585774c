#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

namespace tarvock {

/// Fades the menu's and the levels' music in and out, in real time.
class MusicManager final : public Component {
public:
    static inline Ref<MusicManager> Me;

    Ref<AudioSource> audioMenuMusic;
    Ref<AudioSource> audioGamePlayMusic;
    std::vector<Asset<Sound>> gamePlayMusicClips;
    float FadeInTime = 5;
    float FadeOutTime = 2;

    static void Describe(Type<MusicManager>& type);

    /// While either music plays, a request to play is ignored: stop the one before starting the other.
    void PlayMusic(bool play, bool mainMenu);
    void PlayMenuMusic(bool play) { PlayMusic(play, true); }
    void PlayGameplayMusic(bool play) { PlayMusic(play, false); }
    void SetRandomGameplayMusic();
    void SetVolume(float volume);

private:
    void OnCreate() override { Me = this; }
    void OnStart() override { SetRandomGameplayMusic(); }
    Routine FadeIn(Ref<AudioSource> source) const;
    Routine FadeOut(Ref<AudioSource> source) const;

    bool isPlaying = false;
    RoutineHandle fadeRoutine;
};

}  // namespace tarvock
