#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace tarvock::sound {

inline constexpr int kSampleRate = 22050;

/// One channel of sound, from -1 to 1.
using Wave = std::vector<double>;

std::size_t SampleCount(double seconds);

/// Adds `wave` to `track` from sample `start` on, making the track longer where needed.
void Mix(Wave& track, const Wave& wave, std::size_t start, double gain = 1);

/// Lays whatever sounds past `length` over the beginning, as it would be heard when the track repeats.
void FoldIntoLoop(Wave& track, std::size_t length);

void ScaleToPeak(Wave& wave, double peak);

/// Brings the root mean square to about `loudness`, rounding off the peaks that would then clip.
void ScaleToLoudness(Wave& wave, double loudness);

/// Writes a 16-bit WAV file.
void WriteWav(const std::filesystem::path& file, const Wave& wave);

}  // namespace tarvock::sound
