#pragma once

#include "engine/audio/Audio.h"

namespace tarvock {

/// Plays sounds at a volume of its own. It falls silent when it is switched off.
class AudioSource final : public Component {
public:
    Asset<Sound> clip;
    bool loop = false;
    bool playOnEnable = false;
    /// How far away it can be heard, in pixels; 0 for everywhere.
    float range = 0;

    static void Describe(Type<AudioSource>& type);

    /// Plays `clip` from its start.
    void Play();
    void Stop();
    bool IsPlaying() const { return voice && (loop || Time::RealNow() < endTime); }
    /// Plays a sound once, over whatever else is playing.
    void PlayOneShot(const Sound& sound);

    float Volume() const { return volume; }
    /// Held within 0 to 1.
    void SetVolume(float newVolume);

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { Stop(); }
    float HeardVolume() const;

    float volume = 1;
    VoiceId voice = 0;
    double endTime = 0;
};

}  // namespace tarvock
