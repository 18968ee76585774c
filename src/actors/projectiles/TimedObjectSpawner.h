#pragma once

#include "engine/data/Template.h"

namespace tarvock {

class VisionRange;

/// How something is called up for a limited time.
struct Summons {
    float lifeTimeInSecs = 0;
    /// Replaces the radius of its vision sensor.
    std::optional<float> visionRadius;
    std::string vfxId;
    Vec2 vfxOffset;

    /// The copy has no parent, so it goes with the level at the latest.
    Ref<SceneObject> Spawn(const Template& source, Vec2 position) const;
};

/// Makes short-lived copies of a template at a fixed point.
class TimedObjectSpawner final : public Component {
public:
    Asset<Template> TemplateToSpawn;
    Ref<SceneObject> SpawnPositionTransform;
    float LifeTimeInSecs = 5;
    /// A copy sees as far as this sensor.
    Ref<VisionRange> VisionRangeRef;
    std::string vfxId;
    Vec2 offset;

    static void Describe(Type<TimedObjectSpawner>& type);

    Ref<SceneObject> SpawnObject();
};

}  // namespace tarvock
