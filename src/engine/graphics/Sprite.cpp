/*
 * Makes sprites from whole pictures or from names, leaving the search for a named part to its
 * sheet.
 */
#include "engine/graphics/Sprite.h"

#include "engine/graphics/Sheet.h"

namespace tarvock {

Sprite Sprite::Of(const Asset<Picture>& whole) {
    return {whole, whole->Bounds(), Vec2(whole->Width(), whole->Height()) / 2};
}

Sprite Sprite::Named(const std::string& name) {
    const auto [sheet, part] = Sheet::Locate(name);
    const Sprite* sprite = sheet->FindSprite(part);
    if (!sprite) throw MissingResource(name);
    // The copy shares ownership of its picture, so it stays usable without the sheet.
    return *sprite;
}

Sprite Sprite::Read(const DataNode& node) {
    Sprite sprite;
    if (node && node.Text() != kNone) LoadFor(node, [&] { sprite = Named(node.Text()); });
    return sprite;
}

}  // namespace tarvock
