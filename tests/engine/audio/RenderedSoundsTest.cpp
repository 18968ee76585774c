/*
 * Reads the game's finished sound files and measures them, so that a bad recipe shows up without
 * anyone listening. SoundsIn picks the files of one folder, SamplesOf turns each into numbers, and
 * the tests compare peaks, loudness and end points with fixed limits.
 */
#include <cstring>
#include <numeric>
#include <set>

#include "engine/audio/Sound.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace tarvock {
namespace {

class RenderedSoundsTest : public EngineTest {
protected:
    static std::vector<Asset<Sound>> SoundsIn(std::string_view folder) {
        std::vector<Asset<Sound>> sounds;
        for (const std::string& path : Use<Resources>().AllPaths(".wav")) {
            if (path.starts_with(folder)) sounds.push_back(Use<Resources>().Load<Sound>(path));
        }
        return sounds;
    }

    /// From -1 to 1.
    static std::vector<double> SamplesOf(const Sound& sound) {
        // A plain WAV header takes 44 bytes. The samples are expected to follow at once, as signed
        // 16-bit numbers up to the end of the file.
        constexpr std::size_t kHeaderSize = 44;
        const std::string bytes = ReadWholeFile(sound.file).value();
        std::vector<double> samples;
        for (std::size_t at = kHeaderSize; at < bytes.size(); at += sizeof(std::int16_t)) {
            std::int16_t sample = 0;
            std::memcpy(&sample, &bytes[at], sizeof sample);
            samples.push_back(sample / 32768.0);
        }
        return samples;
    }

    static double Peak(const std::vector<double>& samples) {
        // The wave may reach further down than up, so both ends count. There must be at least one
        // sample.
        const auto [lowest, highest] = std::ranges::minmax(samples);
        return std::max(-lowest, highest);
    }
};

TEST_F(RenderedSoundsTest, EffectsAreAudibleAndNeitherClipNorClick) {
    const auto effects = SoundsIn("Sounds/");
    ASSERT_FALSE(effects.empty());
    std::set<std::vector<double>> heard;
    for (const auto& effect : effects) {
        SCOPED_TRACE(effect->path);
        const std::vector<double> samples = SamplesOf(*effect);
        // A recipe copied under another name would give two keys one sound.
        EXPECT_TRUE(heard.insert(samples).second);
        EXPECT_GT(Peak(samples), 0.1);
        EXPECT_LT(Peak(samples), 0.9);
        // A sound that starts or stops away from zero makes the speaker jump, which is heard as a
        // click.
        EXPECT_NEAR(samples.front(), 0, 0.005);
        EXPECT_NEAR(samples.back(), 0, 0.005);
    }
}

TEST_F(RenderedSoundsTest, TunesAreLongEquallyLoudAndLoopWithoutASeam) {
    const auto tunes = SoundsIn("Music/");
    ASSERT_EQ(tunes.size(), 6U);
    for (const auto& tune : tunes) {
        SCOPED_TRACE(tune->path);
        const std::vector<double> samples = SamplesOf(*tune);
        const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
        EXPECT_GE(tune->seconds, 45);
        EXPECT_LT(Peak(samples), 0.9);
        // The mean of the squares is a power, hence 10 and not 20 times the logarithm. A mean of
        // about 0.0158 gives -18 decibels.
        EXPECT_NEAR(10 * std::log10(energy / samples.size()), -18, 1);
        // When the tune loops, its first sample follows directly on its last.
        EXPECT_NEAR(samples.back(), samples.front(), 0.05);
    }
}

}  // namespace
}  // namespace tarvock
