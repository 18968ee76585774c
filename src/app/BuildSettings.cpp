/*
 * Tells which edition was built and where the game's data lies, using build-time macros and the
 * program's own place on disk.
 */
#include "app/BuildSettings.h"

namespace tarvock {

std::string DefaultEdition() {
    return TARVOCK_EDITION;
}

std::filesystem::path SourceFolder() {
    return TARVOCK_SOURCE_DIR;
}

std::vector<std::filesystem::path> OwnDataFolders() {
    const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // A program at prefix/bin/tarvock looks in prefix/share/games/tarvock.
    const std::filesystem::path installed = programFolder.parent_path() / "share/games/tarvock";
    if (std::filesystem::is_directory(installed)) return {installed};
    return {SourceFolder() / "data", programFolder / "data"};
}

}  // namespace tarvock
