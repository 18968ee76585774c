/*
 * Hands out reusable objects by key and takes them back. A request is met at once from the key's
 * stack if something lies there; otherwise it joins a queue, after its template has loaded if none
 * was given, and `OnFrame` works that queue off. New instances are stamped with their key, which
 * is how they later find their way back. Each stack is simply the children of a holder object.
 */
#include "core/pool/ObjectPoolManager.h"

#include "engine/base/Strings.h"
#include "engine/data/Type.h"

namespace tarvock {

void PoolKeyInfo::Describe(Type<PoolKeyInfo>& type) {
    type.Field("PoolKey", &PoolKeyInfo::PoolKey);
}

void ObjectPoolManager::OnCreate() {
    Me = this;
    rootObject = SceneObject::Create("Pooled Objects", &Owner());
}

void ObjectPoolManager::SpawnPooledObject(const std::string& key, PoolCallback callback, std::optional<Vec2> position) {
    GetPooledObject(key, std::move(callback), position);
}

void ObjectPoolManager::GetPooledObject(const std::string& key, PoolCallback callback, std::optional<Vec2> position,
                                        Asset<Template> source) {
    if (key.empty()) {
        LogError("The key of a pooled object is empty");
        return callback(nullptr);
    }
    if (const Ref<SceneObject> kept = Pop(key)) {
        // Without a position, a kept instance is not moved.
        if (position) kept->SetPosition(*position);
        return callback(kept);
    }

    ObjectGetRequest request{key, std::move(source), std::move(callback), position};
    // A given template needs no loading, so its request can overtake earlier ones that are still
    // waiting for theirs.
    if (request.Template) return objectGetRequestQueue.push_back(std::move(request));
    // `begun` holds the count at the time of the request. If it was 4 and a reset has made it 5,
    // the result is dropped and the callback is never called. A load that yields null is still
    // queued, so that `InstantiateTemplate` can report it and answer with null.
    Use<Resources>().LoadAsync<Template>(key, this, [this, request, begun = resetCount](Asset<Template> loaded) {
        if (begun == resetCount) objectGetRequestQueue.emplace_back(request).Template = std::move(loaded);
    });
}

bool ObjectPoolManager::ReturnPooledObject(const std::string& key, SceneObject* instance) {
    if (key.empty() || !instance) return false;
    instance->SetActive(false);
    instance->SetParent(&CreatePoolStackAndHolder(key));
    return true;
}

// False means that the pool did not take the object, which includes the case where it was
// destroyed here.
bool ObjectPoolManager::ReturnPooledObject(SceneObject* instance) {
    if (!instance) return false;
    const auto info = instance->GetComponent<PoolKeyInfo>();
    if (info && !IsBlank(info->PoolKey)) return ReturnPooledObject(info->PoolKey, instance);
    instance->Destroy();
    return false;
}

void ObjectPoolManager::ReturnAllActiveObjectsToPool() {
    for (const auto& [key, holder] : poolHolderObjects) {
        // The loop runs over a copy, so it stays valid even if switching an instance off changes
        // the list of children.
        for (SceneObject* instance : std::vector(holder->Children())) instance->SetActive(false);
    }
}

// Kept instances stay for reuse. Clearing the queue drops the requests that wait to be made, and
// the higher count those that are still loading; neither gets its callback.
void ObjectPoolManager::ResetPool() {
    ReturnAllActiveObjectsToPool();
    objectGetRequestQueue.clear();
    ++resetCount;
}

void ObjectPoolManager::OnFrame() {
    // With three requests waiting, one is made, two remain and a second is made; with two waiting,
    // one remains and the frame stops there, unless a callback has asked for more.
    if (!objectGetRequestQueue.empty()) InstantiateTemplate();
    // A second one is made only when the queue is long.
    if (objectGetRequestQueue.size() >= NUM_OBJECTS_PER_FRAME) InstantiateTemplate();
}

SceneObject& ObjectPoolManager::CreatePoolStackAndHolder(const std::string& key) {
    Ref<SceneObject>& holder = poolHolderObjects[key];
    // Not the bare key, which is also the name of a projectile that someone may be searching for.
    if (!holder) holder = SceneObject::Create(key + " (pool)", rootObject);
    return *holder;
}

Ref<SceneObject> ObjectPoolManager::Pop(const std::string& key) {
    const auto& stack = CreatePoolStackAndHolder(key).Children();
    // Searched from the end, where the latest return lies, passing over instances that are
    // destroyed but still listed.
    const auto top = std::find_if_not(stack.rbegin(), stack.rend(), std::mem_fn(&SceneObject::IsDestroyed));
    if (top == stack.rend()) return nullptr;
    SceneObject* instance = *top;
    // Leaving the holder is what takes the instance off the stack; otherwise the next `Pop` could
    // hand it out again.
    instance->SetParent(nullptr);
    return instance;
}

void ObjectPoolManager::InstantiateTemplate() {
    // Taken off the queue before the callback runs, because the callback may itself ask for an
    // object and change the queue.
    const ObjectGetRequest request = std::move(objectGetRequestQueue.front());
    objectGetRequestQueue.pop_front();
    if (!request.Template) {
        LogError("There is nothing to make the pooled object \"{}\" from", request.PoolKey);
        return request.Callback(nullptr);
    }
    const Ref<SceneObject> instance = request.Template->Instantiate({.position = request.Pos});
    // Stamped before the callback, so the receiver can return the instance straight away, and
    // under the key that was asked for, whatever the template held.
    instance->GetOrAddComponent<PoolKeyInfo>()->PoolKey = request.PoolKey;
    request.Callback(instance);
}

}  // namespace tarvock
