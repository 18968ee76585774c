#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace tarvock {

/// Names one playing of a sound. Zero is none.
using VoiceId = std::int64_t;

/// What makes sounds heard. A voice that has ended or was never started is ignored.
class Speaker {
public:
    virtual ~Speaker() = default;

    virtual void Play(VoiceId voice, const Sound& sound, bool loop, float volume) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
};

/// The ear of the scene: sources that have a range are heard from where the one enabled last stands.
class AudioListener final : public Component {
private:
    void OnEnable() override;
};

/// Passes sounds on to the speaker, if there is one, and keeps count of them for the driver.
class Audio final : public Service {
public:
    void SetSpeaker(Speaker* newSpeaker) { speaker = newSpeaker; }

    VoiceId Play(const Sound& sound, bool loop, float volume);
    void SetVolume(VoiceId voice, float volume);
    void Stop(VoiceId voice);

    /// From 1 at the listener down to 0 at `range` from it; 0 when nobody listens.
    float Audibility(Vec2 position, float range) const;

    /// How often that sound has been started, together with its numbered variants.
    int TimesPlayed(std::string_view path) const;

private:
    friend class AudioListener;
    friend struct Sound;

    Speaker* speaker = nullptr;
    Ref<AudioListener> listener;
    VoiceId lastVoice = 0;
    /// A sound gets its entry when it is loaded, so that playing allocates nothing.
    std::map<std::string, int> timesPlayed;
};

}  // namespace tarvock
