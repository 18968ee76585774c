#pragma once

#include <deque>

#include "core/Utils.h"
#include "engine/data/Template.h"

namespace tarvock {

/// The key under which an instance goes back to the pool.
class PoolKeyInfo final : public Component {
public:
    std::string PoolKey;

    static void Describe(Type<PoolKeyInfo>& type);
};

/// Keeps effects, texts, loot and projectiles for reuse, and spreads the making of new ones over frames.
///
/// A kept instance is handed over at once and switched off; a new one in a later frame, as its template has it. A
/// callback may thus outlive its maker, and should hold it by `Ref`. Neither has a parent, so unloading the level
/// destroys whatever has not been returned.
class ObjectPoolManager final : public Component {
public:
    static inline Ref<ObjectPoolManager> Me;

    /// The key is the resource path of a template.
    void SpawnPooledObject(const std::string& key, PoolCallback callback, std::optional<Vec2> position = {});
    /// New instances are made from `source`, or without one from the resource that the key names.
    void GetPooledObject(const std::string& key, PoolCallback callback, std::optional<Vec2> position = {},
                         Asset<Template> source = nullptr);

    /// Returning an instance that is in the pool already changes nothing.
    bool ReturnPooledObject(const std::string& key, SceneObject* instance);
    /// Under the key of its `PoolKeyInfo`. An instance without one is destroyed.
    bool ReturnPooledObject(SceneObject* instance);

    /// Switches off what was switched on while it lay in the pool.
    void ReturnAllActiveObjectsToPool();
    /// For the end of a level: what was asked for and has not arrived never will.
    void ResetPool();

private:
    static constexpr int NUM_OBJECTS_PER_FRAME = 2;

    struct ObjectGetRequest {
        std::string PoolKey;
        Asset<tarvock::Template> Template;
        PoolCallback Callback;
        std::optional<Vec2> Pos;
    };

    void OnCreate() override;
    void OnFrame() override;

    /// The object whose children are a key's stack, the last on top, made when first needed. What is destroyed leaves
    /// it by itself.
    SceneObject& CreatePoolStackAndHolder(const std::string& key);
    Ref<SceneObject> Pop(const std::string& key);
    /// Makes what the oldest request waits for.
    void InstantiateTemplate();

    Ref<SceneObject> rootObject;
    std::map<std::string, Ref<SceneObject>> poolHolderObjects;
    std::deque<ObjectGetRequest> objectGetRequestQueue;
    /// Tells the loads begun for this level from those of earlier ones.
    int resetCount = 0;
};

}  // namespace tarvock
