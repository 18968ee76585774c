#pragma once

#include <filesystem>
#include <string>

#include "engine/data/Resources.h"

namespace tarvock {

/// A WAV file as a resource. It holds no samples: only a speaker reads those, when the sound is played.
struct Sound {
    std::string path;
    std::filesystem::path file;
    float seconds = 0;

    static Asset<Sound> Load(const std::string& path);
};

}  // namespace tarvock
