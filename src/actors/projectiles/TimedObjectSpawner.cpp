/*
 * Copies a template to a given point and hands the copy's end over to a timer component.
 * SpawnObject gathers the component's settings into a Summons, whose Spawn makes the copy, plays
 * the effect, then sets the lifetime and sight. Data can start this through the operation that
 * Describe registers.
 */
#include "actors/projectiles/TimedObjectSpawner.h"

#include "actors/sensors/RangeSensors.h"
#include "core/Utils.h"
#include "core/pool/Lifetimes.h"
#include "engine/base/Strings.h"
#include "engine/data/Type.h"

namespace tarvock {

Ref<SceneObject> Summons::Spawn(const Template& source, Vec2 position) const {
    const Ref<SceneObject> copy = source.Instantiate({.position = position});
    if (!IsBlank(vfxId)) Utils::PlayVFX(vfxId, position + vfxOffset);
    // A template that already carries this timer keeps its one component, whose time is replaced,
    // so two timers never compete.
    copy->GetOrAddComponent<DestroyObjectAfterWaitTime>()->SetTime(lifeTimeInSecs);
    const Ref<VisionRange> vision = copy->GetComponentInChildren<VisionRange>();
    // The optional tells no radius from a radius of 0: the first keeps the template's own value,
    // the second is applied.
    if (vision && visionRadius) vision->radius = *visionRadius;
    return copy;
}

void TimedObjectSpawner::Describe(Type<TimedObjectSpawner>& type) {
    type.Field("TemplateToSpawn", &TimedObjectSpawner::TemplateToSpawn);
    type.Field("SpawnPositionTransform", &TimedObjectSpawner::SpawnPositionTransform);
    type.Field("LifeTimeInSecs", &TimedObjectSpawner::LifeTimeInSecs);
    type.Field("VisionRangeRef", &TimedObjectSpawner::VisionRangeRef);
    type.Field("vfxId", &TimedObjectSpawner::vfxId);
    type.Field("offset", &TimedObjectSpawner::offset);
    type.Operation("SpawnObject", &TimedObjectSpawner::SpawnObject);
}

Ref<SceneObject> TimedObjectSpawner::SpawnObject() {
    if (!TemplateToSpawn || !SpawnPositionTransform) {
        const Ref<SceneObject> parent = Owner().Parent();
        LogError("The template to spawn or the position transform is missing: {}", parent ? parent->name : "");
        return nullptr;
    }
    Summons summons{.lifeTimeInSecs = LifeTimeInSecs, .vfxId = vfxId, .vfxOffset = offset};
    // The radius is read at each spawn, so a later change to the sensor reaches only later copies.
    if (VisionRangeRef) summons.visionRadius = VisionRangeRef->radius;
    return summons.Spawn(*TemplateToSpawn, SpawnPositionTransform->Position());
}

}  // namespace tarvock
