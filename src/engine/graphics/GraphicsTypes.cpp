/*
 * Registers the graphics components by name, and the folders from which sheets and tilesets come.
 */
#include "engine/graphics/GraphicsTypes.h"

#include "engine/data/Type.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/FollowCamera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TilemapRenderer.h"

namespace tarvock {

void AddGraphicsTypes() {
    Types::Add<Camera>("Camera");
    Types::Add<FollowCamera>("FollowCamera");
    Types::Add<ImpulseSource>("ImpulseSource");
    Types::Add<Renderer>("Renderer");
    Types::Add<SpriteRenderer>("SpriteRenderer");
    Types::Add<TilemapRenderer>("TilemapRenderer");

    // Each call takes a single extension, so the art folder is added once for each kind of file.
    for (const char* extension : {".xpm", ".png", ".yaml"}) Types::AddFolder<Sheet>("Art/", extension);
    Types::AddFolder<Tileset>("Tilesets/");
}

}  // namespace tarvock
