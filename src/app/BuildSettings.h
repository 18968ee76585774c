#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tarvock {

std::string DefaultEdition();

/// The top folder of the project that this program was built from.
std::filesystem::path SourceFolder();

/// Where the game's own data is: beside an installed program, or else in the project and its build folder.
std::vector<std::filesystem::path> OwnDataFolders();

}  // namespace tarvock
