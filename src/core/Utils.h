#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace tarvock {

class Renderer;

/// Receives an object of the pool, or null when there is none to be had.
using PoolCallback = std::function<void(Ref<SceneObject>)>;

/// Small helpers that the whole game uses.
namespace Utils {

/// The first object of that name, depth first, beginning with `parent` itself.
Ref<SceneObject> FindChildObject(SceneObject* parent, std::string_view name);
Ref<SceneObject> FindChildObjectSingleDepth(const SceneObject* parent, std::string_view name);

/// The component on the object that `FindChildObject` finds.
template <class T>
Ref<T> FindChildComponent(SceneObject* parent, std::string_view name) {
    const Ref<SceneObject> child = FindChildObject(parent, name);
    return child ? child->GetComponent<T>() : nullptr;
}

/// The object's own renderer, or else that of its "SpriteHolder".
Ref<Renderer> FindRenderer(SceneObject* object);
/// Gives the control on that object the focus.
void SetUISelectedObject(const SceneObject* object);

bool IsPlayer(const SceneObject* object);
bool IsPlayer(const Collider* collider);
bool IsPet(const SceneObject* object);
bool IsPet(const Collider* collider);
bool IsEnemy(const SceneObject* object);
bool IsEnemy(const Collider* collider);

bool IsEqual(float a, float b, float threshold);
bool IsObjectCloserThanSqrDistance(const SceneObject* a, const SceneObject* b, float sqrDistance);

/// From `start` to `end` as `value` goes from 0 to 1: slow at first, and fastest at the end.
float Coserp(float start, float end, float value);
Vec2 Coserp(Vec2 start, Vec2 end, float value);

/// Switches the object on; the pool hands out what it has kept switched off.
void DefaultVFXCallback(Ref<SceneObject> effect);
/// Takes the effect at that resource path from the pool.
void PlayVFX(const std::string& vfx, Vec2 position, PoolCallback vfxLoadCallback = DefaultVFXCallback);
/// What is not to go back to the pool, or cannot, is destroyed after the delay.
void ReturnToPoolOrDestroyObject(SceneObject* object, bool shouldReturnToPool = true, float destroyDelay = 0,
                                 bool shouldSetInactive = true);
/// The pool key of a gem with the chance `value`, else that of a coin.
std::string GetCollectiblePhysicsItems(float value);

bool IsMobileDevice();
bool EmulateMobileDeviceInEditor();
bool IsTutorialLevel();
bool IsFinalBossLevel();

/// Logs an error, which testers also see on the message bar.
void ShowDebugError(const std::string& message);

/// Chooses any level but the tutorial and the bosses'; a young run leans toward the early worlds.
void SetNextRandomLevelForEndlessMode(int currentEndlessModeLevelCount);

}  // namespace Utils
}  // namespace tarvock
