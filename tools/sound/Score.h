#pragma once

#include "Wave.h"

#include <filesystem>

namespace tarvock::sound {

/// Renders a `.tune` score as one seamless loop.
Wave RenderScore(const std::filesystem::path& file);

}  // namespace tarvock::sound
