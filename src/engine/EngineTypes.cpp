/*
 * Registers the engine's scene, physics, audio and input types under the names that data uses,
 * then lets animation, graphs, graphics, providers and widgets add their own.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/graph/GraphTypes.h"
#include "engine/graphics/GraphicsTypes.h"
#include "engine/input/Bindings.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/providers/ProviderTypes.h"
#include "engine/scene/TileGrid.h"
#include "engine/widgets/WidgetTypes.h"

namespace tarvock {

void AddEngineTypes() {
    // These strings are the names data must use, so changing one also means changing the data that
    // mentions it.
    Types::Add<SceneObject>("SceneObject");
    Types::Add<TileGrid>("TileGrid");

    Types::Add<Collider>("Collider");
    Types::Add<BoxCollider>("BoxCollider");
    Types::Add<CircleCollider>("CircleCollider");
    Types::Add<PolygonCollider>("PolygonCollider");
    Types::Add<TilemapCollider>("TilemapCollider");
    Types::Add<RigidBody>("RigidBody");

    Types::Add<AudioSource>("AudioSource");
    Types::Add<AudioListener>("AudioListener");

    Types::AddFolder<Bindings>("Input/");

    // A new type in one of these areas belongs in that area's own function.
    AddAnimationTypes();
    AddGraphTypes();
    AddGraphicsTypes();
    AddProviderTypes();
    AddWidgetTypes();
}

}  // namespace tarvock
