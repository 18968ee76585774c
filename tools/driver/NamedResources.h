#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarvock {

/// What the game's code asks the data for by name. Kept in this one place, so that the data check finds it all.
struct NamesInCode {
    /// Resource paths that are loaded or spawned as they stand.
    std::vector<std::string_view> paths;
    /// Keys of the sound table of `SoundManager`.
    std::vector<std::string_view> sounds;
    /// By the type of a component: the animations and animator states it plays on its object or character.
    std::map<std::string_view, std::vector<std::string_view>> animations;
};

const NamesInCode& CodeNames();

/// Each name of the code, and each sound key and resource path written in the data, that the data does not answer.
std::vector<std::string> CheckNamedResources();

}  // namespace tarvock
