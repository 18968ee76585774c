#pragma once

#include "engine/physics/Collider.h"

namespace tarvock {

/// What a character knows from its two range sensors. It keeps a target for as long as either of them holds it.
struct TargetTracker {
    bool IsTargetInVisionRange = false;
    bool IsTargetInWeaponRange = false;
    Ref<SceneObject> Target;
    Vec2 LastTargetPos;

    void NoteVisionRange(bool inRange, const Collider* collider);
    void NoteWeaponRange(bool inRange, const Collider* collider);
    void SetLastTargetPos();

private:
    void NoteReport(bool inRange, const Collider* collider);
};

}  // namespace tarvock
