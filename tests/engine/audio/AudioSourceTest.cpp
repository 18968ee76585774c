#include "engine/audio/AudioSource.h"

#include "support/EngineTest.h"

namespace tarvock {
namespace {

/// Knows the volume of every voice that has not been stopped.
struct FakeSpeaker : Speaker {
    std::map<VoiceId, float> voices;

    FakeSpeaker() { Use<Audio>().SetSpeaker(this); }
    // Audio must let go of the speaker here, because it lives only as long as the test.
    ~FakeSpeaker() override { Use<Audio>().SetSpeaker(nullptr); }
    void Play(VoiceId voice, const Sound&, bool, float volume) override { voices[voice] = volume; }
    // A voice that was never started or has been stopped makes at() throw.
    void SetVolume(VoiceId voice, float volume) override { voices.at(voice) = volume; }
    void Stop(VoiceId voice) override { voices.erase(voice); }
};

using AudioSourceTest = EngineTest;

TEST_F(AudioSourceTest, ASourceWithARangeFadesWithDistanceAndStopsWithItsObject) {
    FakeSpeaker speaker;
    const auto ear = Make("components: {AudioListener: {}}");
    const auto flame = Make(
        "components: {AudioSource: {clip: Sounds/Flame, loop: true, playOnEnable: true, volume: 0.8, range: 200}}");
    ASSERT_EQ(speaker.voices.size(), 1U);

    // The volume falls evenly over the range: at 100 of 200 units, 0.8 * (1 - 0.5) = 0.4. Beyond
    // it the voice is silent but goes on.
    for (const auto& [distance, volume] : {std::pair{0.0f, 0.8f}, {100.0f, 0.4f}, {300.0f, 0.0f}}) {
        ear->SetPosition({distance, 0});
        RunSeconds(1);
        EXPECT_FLOAT_EQ(speaker.voices.begin()->second, volume);
    }
    flame->SetActive(false);
    EXPECT_TRUE(speaker.voices.empty());
}

}  // namespace
}  // namespace tarvock
