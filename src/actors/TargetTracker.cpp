/*
 * Merges the reports of two sensors into one target: each flag is stored before the shared step
 * runs, so that step can tell whether the other sensor still holds on.
 */
#include "actors/TargetTracker.h"

namespace tarvock {

void TargetTracker::NoteVisionRange(bool inRange, const Collider* collider) {
    IsTargetInVisionRange = inRange;
    NoteReport(inRange, collider);
}

void TargetTracker::NoteWeaponRange(bool inRange, const Collider* collider) {
    IsTargetInWeaponRange = inRange;
    NoteReport(inRange, collider);
}

void TargetTracker::SetLastTargetPos() {
    LastTargetPos = Target ? Target->Position() : Vec2{};
}

void TargetTracker::NoteReport(bool inRange, const Collider* collider) {
    if (inRange && collider) {
        Target = &collider->Owner();
        SetLastTargetPos();
    } else if (Target && !IsTargetInVisionRange && !IsTargetInWeaponRange) {
        // Must come before the target is cleared, since without one the position would become the
        // zero vector.
        SetLastTargetPos();
        Target = nullptr;
    }
}

}  // namespace tarvock
