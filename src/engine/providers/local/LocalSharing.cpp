/*
 * Writes a picture under the first free numbered name and shows the player its path.
 */
#include "engine/providers/local/LocalSharing.h"

#include <fmt/core.h>

#include "engine/graphics/Picture.h"
#include "engine/providers/local/Screens.h"

namespace tarvock {

void LocalSharing::SharePicture(const Picture& picture, std::string_view name, std::string_view message) {
    std::filesystem::create_directories(folder);
    std::filesystem::path file;
    // The empty path forces the first round. If cat-1.png and cat-2.png exist, the loop stops at
    // cat-3.png, so earlier pictures are never overwritten.
    for (int number = 1; file.empty() || std::filesystem::exists(file); ++number) {
        file = folder / fmt::format("{}-{}.png", name, number);
    }
    WritePng(picture, file);
    ShowNotice(fmt::format("{}\n\nYour picture is at\n{}", message, file.string()));
}

}  // namespace tarvock
