/*
 * Maps layer names to indexes, which are positions in one shared list, and names to masks.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <stdexcept>

namespace tarvock {
namespace {

std::vector<std::string> layerNames{"Default"};

}  // namespace

void Layer::Define(std::vector<std::string> names) {
    // "Default" keeps index 0 however often this is called; "Wall" and "Water" become 1 and 2.
    names.insert(names.begin(), layerNames.front());
    layerNames = std::move(names);
}

std::optional<Layer> Layer::Find(std::string_view name) {
    const auto found = std::ranges::find(layerNames, name);
    if (found == layerNames.end()) return std::nullopt;
    return Layer{static_cast<int>(found - layerNames.begin())};
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) {
        const auto layer = Layer::Find(name);
        if (!layer) throw std::invalid_argument("there is no layer " + std::string(name));
        // Indexes 1 and 2 give 2 | 4 = 6; an index must stay below 32.
        mask = mask | Of(*layer);
    }
    return mask;
}

}  // namespace tarvock
