#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

/// Fills the pool with what play needs most, once start-up is over.
class ObjectPoolPreloader final : public Component {
public:
    static inline Ref<ObjectPoolPreloader> Me;

    std::vector<std::string> objectsToPreload;
    int numItemsToPreload = 10;
    /// Far outside any level.
    Vec2 spawnPoint{-1000, -1000};

    static void Describe(Type<ObjectPoolPreloader>& type);

private:
    void OnCreate() override { Me = this; }
    void OnStart() override { StartRoutine(Preload()); }
    Routine Preload();
    static void SpawnCallback(Ref<SceneObject> instance);
};

}  // namespace tarvock
