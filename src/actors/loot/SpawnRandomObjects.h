#pragma once

#include "engine/data/Resources.h"
#include "engine/scene/SceneObject.h"

namespace tarvock {

/// A handful of pooled things, drawn by weight and thrown into the air: the loot of enemies, crates and friends.
struct LootBurst {
    /// Pool keys, and the weight of each.
    std::vector<std::string> templates;
    std::vector<float> probabilities;
    /// The least and the most of each thing's impulse.
    Vec2 force2DXRange{-75, 75};
    Vec2 force2DYRange{200, 300};
    /// The maximum itself is never drawn, and there is always at least one.
    int NumObjectsMin = 2;
    int NumObjectsMax = 3;
    int countLimit = 30;

    /// What is wrong with the table; empty when nothing is.
    std::string Problem() const;

    /// From `offset` beside the parent, or from a point near it where that one is inside the ground.
    void SpawnObjects(const SceneObject& parent, Vec2 offset) const;
    void SpawnObjectsAt(Vec2 position) const;

    /// Switches on what has arrived from the pool, and throws it.
    static void SpawnCallback(SceneObject* object, Vec2 xRange, Vec2 yRange);
};

/// A burst of loot as a file of its own.
class SpawnRandomObjects final : public DataAsset, public LootBurst {
public:
    static void Describe(Type<SpawnRandomObjects>& type);
};

}  // namespace tarvock
