#include "engine/graphics/Picture.h"

#include "engine/data/Resources.h"

namespace tarvock {

Asset<Picture> Picture::Load(const std::string& path) {
    for (std::string_view extension : {".xpm", ".png"}) {
        if (const auto file = Use<Resources>().FindFile(path, extension)) {
            return std::make_shared<Picture>(ReadPicture(*file));
        }
    }
    throw MissingResource(path);
}

}  // namespace tarvock
