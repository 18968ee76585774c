/*
 * Plays the engine's sounds through SDL_mixer on a card that is opened once, by the first Play.
 * Long sounds go to the single music stream, the others to a pool of channels that play chunks
 * held in memory. Later SetVolume and Stop calls find the stream or channel by its voice, and a
 * voice whose place another has taken is ignored. The mixer withdraws from Audio before its card
 * closes.
 */
#include "engine/sdl/Mixer.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>

#include "engine/sdl/Handles.h"

namespace tarvock {
namespace {

// The format that the sounds are rendered in, so that none has to be converted and grow.
constexpr int kSampleRate = 22050;
constexpr int kOutputChannels = 1;
constexpr int kBufferSamples = 512;

constexpr int kEffectChannels = 16;
constexpr int kAnyChannel = -1;
constexpr float kLongestEffect = 10;
/// Leaves room for a tune and a few effects at once.
constexpr float kMasterVolume = 0.6f;

// Rounds up so that a faint sound does not become silent: 0.5 * 0.6 * 128 is 38.4 and gives 39.
int MixerVolume(float volume) {
    return static_cast<int>(std::ceil(volume * kMasterVolume * MIX_MAX_VOLUME));
}

int Repeats(bool loop) {
    return loop ? -1 : 0;
}

/// Discards the standard error stream while it lives: a sound library that finds no card fills it with complaints.
class QuietTerminal {
public:
    QuietTerminal() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;
    ~QuietTerminal() {
        dup2(terminal, STDERR_FILENO);
        close(terminal);
    }

private:
    // Initialised before the constructor's body runs, so it holds the real error stream by the
    // time that is redirected.
    int terminal = dup(STDERR_FILENO);
};

}  // namespace

class Mixer::Card {
public:
    static std::unique_ptr<Card> Open() {
        const QuietTerminal quiet;
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kOutputChannels, kBufferSamples, nullptr, 0) != 0) {
            LogWarning("Playing without sound: {}", Mix_GetError());
            return nullptr;
        }
        Mix_AllocateChannels(kEffectChannels);
        return std::make_unique<Card>();
    }

    ~Card() {
        // Music and chunks are freed while the mixer is still open, which also ends whatever is
        // playing them.
        stream.reset();
        effects.clear();
        Mix_CloseAudio();
    }

    void Stream(VoiceId voice, const Sound& sound, bool loop, float volume) {
        stream.reset(Mix_LoadMUS(sound.file.c_str()));
        streamVoice = voice;
        Mix_VolumeMusic(MixerVolume(volume));
        if (Mix_PlayMusic(stream.get(), Repeats(loop)) != 0) LogError("Cannot play {}", sound.path);
    }

    void PlayEffect(VoiceId voice, const Sound& sound, bool loop, float volume) {
        // Loaded at the first use and kept until the card closes, since a channel may still be
        // playing it. After a failed load the entry stays empty and the next call tries again.
        auto& effect = effects[sound.path];
        if (!effect) effect.reset(Mix_LoadWAV(sound.file.c_str()));
        int channel = Mix_GroupAvailable(kAnyChannel);
        // With every channel busy the oldest sound gives way. They may all finish between the two
        // calls, in which case there is no oldest and channel 0 is free to use.
        if (channel < 0) channel = std::max(Mix_GroupOldest(kAnyChannel), 0);
        // Overwrites the previous voice, so a late Stop for it cannot cut off the new sound.
        channelVoices.at(channel) = voice;
        Mix_Volume(channel, MixerVolume(volume));
        if (Mix_PlayChannel(channel, effect.get(), Repeats(loop)) < 0) LogError("Cannot play {}", sound.path);
    }

    void SetVolume(VoiceId voice, float volume) {
        if (voice == streamVoice) Mix_VolumeMusic(MixerVolume(volume));
        if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(volume));
    }

    void Stop(VoiceId voice) {
        if (voice == streamVoice) stream.reset();
        if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
    }

private:
    std::optional<int> ChannelOf(VoiceId voice) const {
        const auto found = std::ranges::find(channelVoices, voice);
        if (found == channelVoices.end()) return std::nullopt;
        return static_cast<int>(found - channelVoices.begin());
    }

    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects;
    std::array<VoiceId, kEffectChannels> channelVoices{};
    Handle<Mix_Music, Mix_FreeMusic> stream;
    VoiceId streamVoice = 0;
};

Mixer::Mixer() {
    Use<Audio>().SetSpeaker(this);
}

Mixer::~Mixer() {
    Use<Audio>().SetSpeaker(nullptr);
}

void Mixer::Play(VoiceId voice, const Sound& sound, bool loop, float volume) {
    // A failed attempt is not repeated, and later sounds return at once.
    if (!std::exchange(hasTriedToOpen, true)) card = Card::Open();
    if (!card) return;
    if (sound.seconds > kLongestEffect) {
        card->Stream(voice, sound, loop, volume);
    } else {
        card->PlayEffect(voice, sound, loop, volume);
    }
}

void Mixer::SetVolume(VoiceId voice, float volume) {
    if (card) card->SetVolume(voice, volume);
}

void Mixer::Stop(VoiceId voice) {
    if (card) card->Stop(voice);
}

}  // namespace tarvock
