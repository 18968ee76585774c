/*
 * Waits five seconds, then goes through the listed keys one second apart and asks the pool manager
 * for a batch of instances of each. The spawn callback passes each instance on to be pooled again
 * or destroyed.
 */
#include "core/pool/ObjectPoolPreloader.h"

#include "core/pool/ObjectPoolManager.h"
#include "engine/data/Type.h"

namespace tarvock {
namespace {

constexpr float kSecondsBeforePreloading = 5;
constexpr float kSecondsBetweenKeys = 1;
constexpr int kMostInstances = 10;

}  // namespace

void ObjectPoolPreloader::Describe(Type<ObjectPoolPreloader>& type) {
    type.Field("objectsToPreload", &ObjectPoolPreloader::objectsToPreload);
    type.Field("numItemsToPreload", &ObjectPoolPreloader::numItemsToPreload);
    type.Field("spawnPoint", &ObjectPoolPreloader::spawnPoint);
}

Routine ObjectPoolPreloader::Preload() {
    co_await RealSeconds(kSecondsBeforePreloading);
    for (const std::string& key : objectsToPreload) {
        // The count is held to 1 through 10, so 0 still spawns one. The manager is tested before
        // each spawn, since it may be gone after a wait.
        for (int left = std::clamp(numItemsToPreload, 1, kMostInstances); left > 0 && ObjectPoolManager::Me; --left) {
            ObjectPoolManager::Me->SpawnPooledObject(key, SpawnCallback, spawnPoint);
        }
        co_await RealSeconds(kSecondsBetweenKeys);
    }
}

void ObjectPoolPreloader::SpawnCallback(Ref<SceneObject> instance) {
    Utils::ReturnToPoolOrDestroyObject(instance);
}

}  // namespace tarvock
