#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace tarvock {

/// One row of a sound table: a key, and the clips from which one is picked at each play.
struct SoundPair {
    std::string Key;
    std::vector<Asset<Sound>> Clips;

    static void Describe(Type<SoundPair>& type);
};

using SoundDictionary = std::map<std::string, std::vector<Asset<Sound>>, std::less<>>;

/// Plays the sound effects, a few a frame at most. Characters' own tables use its look-up too.
class SoundManager final : public Component {
public:
    static inline Ref<SoundManager> Me;

    std::vector<SoundPair> Sounds;
    Ref<AudioSource> sfxSource;

    static void Describe(Type<SoundManager>& type);

    /// A key that comes twice is an error, and ends the table there.
    static SoundDictionary InitializeSoundDictionary(const std::vector<SoundPair>& sounds);
    /// Null when the key has no clips.
    static Asset<Sound> GetSound(std::string_view key, const SoundDictionary& dictSounds);

    /// An important effect plays however many others have started in this frame.
    void PlaySound(std::string_view key, bool important) { PlaySound(GetSound(key, dictSounds), important); }
    void PlaySound(const Asset<Sound>& clip, bool important);
    void SetVolume(float volume);

private:
    static constexpr int MAX_SFX_COUNT_PER_FRAME = 2;

    void OnCreate() override;
    void OnLateFrame() override { sfxCountThisFrame = 0; }
    Phase LatePhase() const override { return Phase::LateLast; }

    SoundDictionary dictSounds;
    int sfxCountThisFrame = 0;
};

/// Keeps the audio source on its object at the player's effects volume.
class SFXAudioSourceEnableDisable : public Component {
protected:
    virtual void DoStuff();

private:
    void OnStart() override { CheckVolume(); }
    void OnFrame() override;
    void CheckVolume();

    std::optional<float> lastSeenSfxVol;
    float checkTimer = 0;
};

}  // namespace tarvock
