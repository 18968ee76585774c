/*
 * Holds the operations on finished samples: mixing, looping, scaling and writing them out. Mix
 * builds up a track that grows as needed; a scaling step then brings it below the ceiling, which
 * WriteWav counts on, as it does not clip samples itself.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numeric>
#include <stdexcept>

namespace tarvock::sound {
namespace {

constexpr double kCeiling = 0.89;  // One decibel of headroom.
constexpr double kFullScale = 32767;
constexpr std::size_t kBytesPerSample = 2;

void WriteLittleEndian(std::ostream& stream, std::size_t value, std::size_t bytes) {
    for (std::size_t byte = 0; byte < bytes; ++byte) {
        stream.put(static_cast<char>(value >> (8 * byte)));
    }
}

}  // namespace

std::size_t SampleCount(double seconds) {
    // Negative times count as 0, and others round to the nearest sample: 0.125 seconds are 2756.25
    // samples, so 2756.
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate));
}

void Mix(Wave& track, const Wave& wave, std::size_t start, double gain) {
    track.resize(std::max(track.size(), start + wave.size()));
    for (std::size_t i = 0; i < wave.size(); ++i) {
        track[start + i] += wave[i] * gain;
    }
}

void FoldIntoLoop(Wave& track, std::size_t length) {
    for (std::size_t i = length; i < track.size(); ++i) {
        // The remainder lets a tail longer than the loop wrap round more than once: with a length
        // of 100, sample 250 is added to sample 50.
        track[i % length] += track[i];
    }
    // This also pads a track that is shorter than the loop with silence.
    track.resize(length);
}

void ScaleToPeak(Wave& wave, double peak) {
    double largest = 0;
    for (const double sample : wave) {
        largest = std::max(largest, std::abs(sample));
    }
    for (double& sample : wave) {
        // Works both ways: a largest sample of 2 and a peak of 0.6 give a factor of 0.3, while
        // quiet waves are raised. A peak above the ceiling is lowered to it.
        sample *= std::min(peak, kCeiling) / largest;
    }
}

void ScaleToLoudness(Wave& wave, double loudness) {
    const double energy = std::inner_product(wave.begin(), wave.end(), wave.begin(), 0.0);
    const double gain = loudness / std::sqrt(energy / static_cast<double>(wave.size()));
    for (double& sample : wave) {
        // Quiet samples pass almost unchanged and loud ones bend towards the ceiling: 0.1 stays
        // near 0.1, but 1 becomes about 0.72.
        sample = kCeiling * std::tanh(sample * gain / kCeiling);
    }
}

void WriteWav(const std::filesystem::path& file, const Wave& wave) {
    // Counts what is written between the size field and the samples: 8 + 4 + 16 + 4 + 4 bytes.
    constexpr std::size_t kHeaderBytesAfterSize = 36;
    constexpr std::size_t kFormatBytes = 16;
    constexpr std::size_t kUncompressed = 1;
    constexpr std::size_t kChannels = 1;
    const std::size_t dataBytes = wave.size() * kBytesPerSample;

    std::ofstream stream(file, std::ios::binary);
    stream << "RIFF";
    WriteLittleEndian(stream, kHeaderBytesAfterSize + dataBytes, 4);
    stream << "WAVEfmt ";
    WriteLittleEndian(stream, kFormatBytes, 4);
    WriteLittleEndian(stream, kUncompressed, 2);
    WriteLittleEndian(stream, kChannels, 2);
    WriteLittleEndian(stream, kSampleRate, 4);
    WriteLittleEndian(stream, kSampleRate * kBytesPerSample, 4);
    WriteLittleEndian(stream, kBytesPerSample, 2);
    WriteLittleEndian(stream, 8 * kBytesPerSample, 2);
    stream << "data";
    WriteLittleEndian(stream, dataBytes, 4);
    for (const double sample : wave) {
        // The cast keeps the two's complement bits of negative samples: -0.5 rounds to -16384,
        // stored as 00 C0.
        WriteLittleEndian(stream, static_cast<std::uint16_t>(std::lround(sample * kFullScale)), kBytesPerSample);
    }
    // A file that failed to open also ends up here, since writing to a failed stream does nothing.
    // Flushing first brings out errors in data that is still buffered.
    if (!stream.flush()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace tarvock::sound
