#pragma once

#include <memory>

#include "engine/audio/Audio.h"

namespace tarvock {

/// The sound card, as the engine's speaker for as long as this lives. Without a sound card it stays silent.
///
/// Effects are kept in memory. A long sound is streamed from its file instead, and replaces the last long one.
class Mixer final : public Speaker {
public:
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() override;

    void Play(VoiceId voice, const Sound& sound, bool loop, float volume) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;

private:
    class Card;

    /// Opened by the first sound, which keeps it out of the way of the first frame.
    std::unique_ptr<Card> card;
    bool hasTriedToOpen = false;
};

}  // namespace tarvock
