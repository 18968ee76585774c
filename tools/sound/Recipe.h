#pragma once

#include "Wave.h"

#include <filesystem>
#include <vector>

namespace tarvock::sound {

/// Renders a `.sound` recipe: the effect itself, followed by its variants.
std::vector<Wave> RenderRecipe(const std::filesystem::path& file);

}  // namespace tarvock::sound
