/*
 * Collects helpers for finding objects, recognising them by tag, comparing and easing numbers,
 * handling pooled effects and choosing endless levels. They keep no state of their own and work on
 * what is passed in or on the shared managers. Many accept null and answer with null or false, but
 * the level checks and the choice of a random level need GameManager::Me to be set.
 */
#include "core/Utils.h"

#include "core/GameManager.h"
#include "core/WeightedProbabilityTable.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Focus.h"
#include "services/PlatformManager.h"

namespace tarvock::Utils {
namespace {

constexpr int kYoungRunLevels = 2;
// One weight for each world, in order. If MAX_WORLDS grew, the added worlds would get weight 0 in
// a young run until given their own.
constexpr std::array<float, GameManager::MAX_WORLDS> kYoungRunWorldWeights{0.5f, 0.35f, 0.25f, 0.25f};
constexpr float kEvenWorldWeight = 0.25f;

bool HasTag(const SceneObject* object, std::string_view tag) {
    return object && object->tag == tag;
}

bool IsCurrentLevel(int world, int level) {
    return GameManager::Me->CurrentWorldNumber == world && GameManager::Me->CurrentLevelNumber == level;
}

}  // namespace

Ref<SceneObject> FindChildObject(SceneObject* parent, std::string_view name) {
    // A null parent comes back as a null Ref, and a parent that bears the name itself is returned
    // before its children are searched.
    return !parent || parent->name == name ? Ref(parent) : parent->Find(name);
}

// Looks at direct children alone, and unlike FindChildObject does not test the parent's own name.
Ref<SceneObject> FindChildObjectSingleDepth(const SceneObject* parent, std::string_view name) {
    if (!parent) return nullptr;
    const auto found = std::ranges::find(parent->Children(), name, &SceneObject::name);
    return found == parent->Children().end() ? nullptr : *found;
}

Ref<Renderer> FindRenderer(SceneObject* object) {
    const Ref<Renderer> own = object ? object->GetComponent<Renderer>() : nullptr;
    // A null object is fine here too, since the search below it also ends in null.
    return own ? own : FindChildComponent<Renderer>(object, "SpriteHolder");
}

void SetUISelectedObject(const SceneObject* object) {
    Use<Focus>().Select(object ? object->GetComponent<Selectable>() : nullptr);
}

bool IsPlayer(const SceneObject* object) {
    return HasTag(object, "Player");
}

bool IsPlayer(const Collider* collider) {
    return collider && IsPlayer(&collider->Owner());
}

bool IsPet(const SceneObject* object) {
    return HasTag(object, "Pet");
}

bool IsPet(const Collider* collider) {
    return collider && IsPet(&collider->Owner());
}

bool IsEnemy(const SceneObject* object) {
    return HasTag(object, "Enemy");
}

bool IsEnemy(const Collider* collider) {
    return collider && IsEnemy(&collider->Owner());
}

// The threshold itself still counts as equal.
bool IsEqual(float a, float b, float threshold) {
    return std::abs(a - b) <= threshold;
}

// Takes the distance already squared, which spares a square root: pass 25 to test for 5 units.
// False if either object is null.
bool IsObjectCloserThanSqrDistance(const SceneObject* a, const SceneObject* b, float sqrDistance) {
    return a && b && (a->Position() - b->Position()).SquaredLength() <= sqrDistance;
}

float Coserp(float start, float end, float value) {
    // Halfway, at 0.5, the factor is 1 - cos(45°), about 0.29, so going from 0 to 10 has reached
    // just 2.9.
    return Lerp(start, end, 1 - std::cos(value * kPi / 2));
}

Vec2 Coserp(Vec2 start, Vec2 end, float value) {
    return {Coserp(start.x, end.x, value), Coserp(start.y, end.y, value)};
}

void DefaultVFXCallback(Ref<SceneObject> effect) {
    if (effect) effect->SetActive(true);
}

void PlayVFX(const std::string& vfx, Vec2 position, PoolCallback vfxLoadCallback) {
    if (vfx.empty() || !ObjectPoolManager::Me) return;
    ObjectPoolManager::Me->SpawnPooledObject(vfx, std::move(vfxLoadCallback), position);
}

// Tries the pool first and falls back to destruction, so the object is dealt with either way. The
// delay applies to destruction alone, and by default the object is switched off at once, even if
// it is destroyed later.
void ReturnToPoolOrDestroyObject(SceneObject* object, bool shouldReturnToPool, float destroyDelay,
                                 bool shouldSetInactive) {
    if (!object) return LogError("There is no object to return to the pool or destroy");
    if (shouldSetInactive) object->SetActive(false);
    if (shouldReturnToPool) {
        const auto info = object->GetComponent<PoolKeyInfo>();
        // Needs the pool, the object's PoolKeyInfo and the pool's acceptance; if one fails, the
        // error is logged and the object is destroyed below.
        if (ObjectPoolManager::Me && info && ObjectPoolManager::Me->ReturnPooledObject(info->PoolKey, object)) return;
        LogError("Error: Couldn't return object to pool: {}", object->name);
    }
    object->DestroyAfter(destroyDelay);
}

std::string GetCollectiblePhysicsItems(float value) {
    // A value of 0.2 gives a gem about one time in five.
    return value > Random::Value() ? "Items/GemRedPhysics" : "Items/CoinPhysics";
}

bool IsMobileDevice() {
    return PlatformManager::IsMobileDevice();
}

bool EmulateMobileDeviceInEditor() {
    return PlatformManager::EmulateMobileDeviceInEditor();
}

bool IsTutorialLevel() {
    return IsCurrentLevel(1, 1);
}

bool IsFinalBossLevel() {
    return IsCurrentLevel(GameManager::MAX_WORLDS, GameManager::MAX_LEVELS_PER_WORLD);
}

// The log comes first and does not need a GameManager; the message on screen does.
void ShowDebugError(const std::string& message) {
    LogError("{}", message);
    if (GameManager::Me) GameManager::Me->ShowGlobalMessage({}, message);
}

void SetNextRandomLevelForEndlessMode(int currentEndlessModeLevelCount) {
    // Counts 0 and 1 are a young run, where world 1 weighs 0.5 against 0.25 for world 3. From 2
    // on, each world weighs 0.25.
    const bool isYoungRun = currentEndlessModeLevelCount < kYoungRunLevels;
    WeightedProbabilityTable<int> worlds;
    for (int world = 1; world <= GameManager::MAX_WORLDS; ++world) {
        // Worlds are numbered from 1, the weights from 0. The table is filled completely before
        // InitializeTable, and drawn from after it.
        worlds.AddElement(isYoungRun ? kYoungRunWorldWeights[world - 1] : kEvenWorldWeight, world);
    }
    worlds.InitializeTable();

    const int world = worlds.GetRandomItem().value();
    // World 1 starts at level 2 because its level 1 is the one IsTutorialLevel recognises.
    const int level = Random::Range(world == 1 ? 2 : 1, GameManager::MAX_LEVELS_PER_WORLD);
    LogError("Random world from weighted table: {}, level: {}", world, level);
    GameManager::Me->SetWorldLevelNumberAndName(world, level);
}

}  // namespace tarvock::Utils
