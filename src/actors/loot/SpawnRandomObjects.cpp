/*
 * Draws pool keys by weight and throws the spawned objects with random impulses. `SpawnObjects`
 * looks for a free point, `SpawnObjectsAt` builds the table and makes the draws, and
 * `SpawnCallback` starts each object once the pool delivers it.
 */
#include "actors/loot/SpawnRandomObjects.h"

#include "core/GameManager.h"
#include "core/WeightedProbabilityTable.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/data/Type.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace tarvock {
namespace {

/// Degrees per second.
constexpr float kSlowestSpin = 180;
constexpr float kFastestSpin = 360;

bool IsFree(Vec2 point, const SceneObject& parent) {
    std::array<Collider*, 1> buffer{};
    const auto found = Use<Physics>().OverlapPoint(point, GameManager::GetGroundLayerMask(), buffer);
    // The parent may itself be on the ground layer, and must not block its own loot.
    return found.empty() || &found.front()->Owner() == &parent;
}

}  // namespace

std::string LootBurst::Problem() const {
    // The lists are matched by index: an index drawn from `probabilities` is looked up in
    // `templates`, where `at` throws if that list is shorter.
    return templates.size() == probabilities.size() ? "" : "the template and probability lists differ in length";
}

void LootBurst::SpawnObjects(const SceneObject& parent, Vec2 offset) const {
    // Tries the offset, its vertical mirror image, then the parent's own position. If all are
    // blocked, nothing is spawned.
    for (const Vec2 tried : {offset, Vec2{offset.x, -offset.y}, Vec2{}}) {
        const Vec2 point = parent.Position() + tried;
        if (IsFree(point, parent)) return SpawnObjectsAt(point);
    }
}

void LootBurst::SpawnObjectsAt(Vec2 position) const {
    if (!ObjectPoolManager::Me) return;
    WeightedProbabilityTable<std::size_t> table;
    for (std::size_t index = 0; index < probabilities.size(); ++index) table.AddElement(probabilities[index], index);
    table.InitializeTable();

    // Copies the ranges and does not capture the burst, so the callback does not depend on how
    // long the burst lives.
    const auto toss = [x = force2DXRange, y = force2DYRange](SceneObject* object) { SpawnCallback(object, x, y); };
    // The default 2 and 3 always give 2. `countLimit` must be at least 1, as `std::clamp` needs
    // ordered bounds.
    for (int left = std::clamp(Random::Range(NumObjectsMin, NumObjectsMax), 1, countLimit); left > 0; --left) {
        // An empty draw still uses up its turn, so fewer objects may appear.
        if (const auto drawn = table.GetRandomItem()) {
            ObjectPoolManager::Me->SpawnPooledObject(templates.at(*drawn), toss, position);
        }
    }
}

void LootBurst::SpawnCallback(SceneObject* object, Vec2 xRange, Vec2 yRange) {
    if (!object) return;
    // Switched on before the body is pushed; an object without a body just stays where it
    // appeared.
    object->SetActive(true);
    const Ref<RigidBody> body = object->GetComponent<RigidBody>();
    if (!body) return;
    body->AddImpulse({Random::Range(xRange.x, xRange.y), Random::Range(yRange.x, yRange.y)});
    if (!body->freezeRotation) body->angularVelocity = Random::Range(kSlowestSpin, kFastestSpin);
}

void SpawnRandomObjects::Describe(Type<SpawnRandomObjects>& type) {
    type.Field("templates", &SpawnRandomObjects::templates);
    type.Field("probabilities", &SpawnRandomObjects::probabilities);
    type.Field("force2DXRange", &SpawnRandomObjects::force2DXRange);
    type.Field("force2DYRange", &SpawnRandomObjects::force2DYRange);
    type.Field("NumObjectsMin", &SpawnRandomObjects::NumObjectsMin);
    type.Field("NumObjectsMax", &SpawnRandomObjects::NumObjectsMax);
    type.Check(&SpawnRandomObjects::Problem);
}

}  // namespace tarvock
