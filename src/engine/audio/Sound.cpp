/*
 * Finds the WAV file for a path and works out its length from the header and the file size,
 * without reading the samples.
 */
#include "engine/audio/Sound.h"

#include <array>
#include <cstring>
#include <fstream>

#include "engine/audio/Audio.h"

namespace tarvock {
namespace {

constexpr std::size_t kHeaderSize = 44;
constexpr std::size_t kBytesPerSecondOffset = 28;

float Duration(const std::filesystem::path& file) {
    // Zeroed, so that a file too short to fill it fails the checks below.
    std::array<char, kHeaderSize> header{};
    std::ifstream(file, std::ios::binary).read(header.data(), header.size());
    std::uint32_t bytesPerSecond = 0;
    std::memcpy(&bytesPerSecond, &header[kBytesPerSecondOffset], sizeof bytesPerSecond);

    const std::uintmax_t size = std::filesystem::file_size(file);
    // The size is checked here because the unsigned subtraction below would wrap around for a
    // smaller file.
    if (size < kHeaderSize || !std::string_view(header.data(), header.size()).starts_with("RIFF") || !bytesPerSecond) {
        throw std::runtime_error(file.string() + " is not a WAV file");
    }
    // At 88200 bytes a second, a file of 176444 bytes lasts 2 seconds.
    return static_cast<float>(size - kHeaderSize) / static_cast<float>(bytesPerSecond);
}

}  // namespace

Asset<Sound> Sound::Load(const std::string& path) {
    const auto file = Use<Resources>().FindFile(path, ".wav");
    if (!file) throw MissingResource(path);
    // Keeps the count if the sound has been loaded before.
    Use<Audio>().timesPlayed.try_emplace(path);
    return std::make_shared<Sound>(Sound{path, *file, Duration(*file)});
}

}  // namespace tarvock
