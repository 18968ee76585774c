/*
 * Numbers and counts each playing of a sound, then hands it to the speaker. Without a speaker the
 * numbers and counts go up just the same, so callers need not tell the difference.
 */
#include "engine/audio/Audio.h"

namespace tarvock {

void AudioListener::OnEnable() {
    Use<Audio>().listener = this;
}

VoiceId Audio::Play(const Sound& sound, bool loop, float volume) {
    ++timesPlayed[sound.path];
    ++lastVoice;
    if (speaker) speaker->Play(lastVoice, sound, loop, volume);
    return lastVoice;
}

void Audio::SetVolume(VoiceId voice, float volume) {
    if (speaker && voice) speaker->SetVolume(voice, volume);
}

void Audio::Stop(VoiceId voice) {
    if (speaker && voice) speaker->Stop(voice);
}

float Audio::Audibility(Vec2 position, float range) const {
    if (!listener || !listener->IsRunning()) return 0;
    // At a range of 200, a distance of 50 gives 0.75. The range must be above 0, which AudioSource
    // checks first.
    return Clamp01(1 - Distance(position, listener->Owner().Position()) / range);
}

int Audio::TimesPlayed(std::string_view path) const {
    int total = 0;
    for (const auto& [played, times] : timesPlayed) {
        // Only digits may follow the path: "hit" takes in "hit" and "hit12", but not "hit_wall".
        if (played.starts_with(path) && played.find_first_not_of("0123456789", path.size()) == std::string::npos) {
            total += times;
        }
    }
    return total;
}

}  // namespace tarvock
