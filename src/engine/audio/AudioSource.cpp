/*
 * Keeps hold of one voice, that of its clip, which Play, Stop, SetVolume and OnFrame act on; 0
 * means none. One-shots are started and let go. A source with a range has its volume set anew each
 * frame while it plays, as it or the listener may have moved.
 */
#include "engine/audio/AudioSource.h"

#include "engine/data/Type.h"

namespace tarvock {

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip);
    type.Field("loop", &AudioSource::loop);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
    type.Field("range", &AudioSource::range);
    type.Property("volume", &AudioSource::Volume, &AudioSource::SetVolume);
    type.Property("isPlaying", &AudioSource::IsPlaying);
    type.Operation("Play", &AudioSource::Play);
    type.Operation("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    // Comes before the checks, so the old voice ends even when no new one starts.
    Stop();
    if (!clip || !IsRunning()) return;
    voice = Use<Audio>().Play(*clip, loop, HeardVolume());
    endTime = Time::RealNow() + clip->seconds;
}

void AudioSource::Stop() {
    // Clears `voice` as it passes it on, so a second Stop hands over 0, which Audio ignores.
    Use<Audio>().Stop(std::exchange(voice, 0));
}

void AudioSource::PlayOneShot(const Sound& sound) {
    // Its volume is fixed at the start; out of earshot it is neither played nor counted.
    if (IsRunning() && HeardVolume() > 0) Use<Audio>().Play(sound, false, HeardVolume());
}

void AudioSource::SetVolume(float newVolume) {
    volume = Clamp01(newVolume);
    if (voice) Use<Audio>().SetVolume(voice, HeardVolume());
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnFrame() {
    if (range > 0 && IsPlaying()) Use<Audio>().SetVolume(voice, HeardVolume());
}

float AudioSource::HeardVolume() const {
    return range > 0 ? volume * Use<Audio>().Audibility(Owner().Position(), range) : volume;
}

}  // namespace tarvock
