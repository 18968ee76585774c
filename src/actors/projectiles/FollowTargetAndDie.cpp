/*
 * Moves a pooled effect along with its target and returns it to the pool when its time is up. One
 * timer runs while the target is active and another while it is missing or inactive.
 * AttachedEffect owns the link from the other side: it requests the effect, attaches it on arrival
 * and can end it early.
 */
#include "actors/projectiles/FollowTargetAndDie.h"

#include "core/pool/ObjectPoolManager.h"
#include "engine/base/Strings.h"
#include "engine/data/Type.h"

namespace tarvock {

void FollowTargetAndDie::Describe(Type<FollowTargetAndDie>& type) {
    type.Field("Target", &FollowTargetAndDie::Target);
    type.Field("DurationBeforeDestroy", &FollowTargetAndDie::DurationBeforeDestroy);
    type.Field("MaxLifeTime", &FollowTargetAndDie::MaxLifeTime);
}

void FollowTargetAndDie::Initialize(SceneObject* target, Vec2 offsetFromTarget) {
    Target = target;
    offset = offsetFromTarget;
    // Pooled objects are reused, so time left over from an earlier use would otherwise shorten
    // this one.
    destroyTimer = lifeTimer = 0;
    if (Target) Owner().SetPosition(Target->Position() + offset);
}

void FollowTargetAndDie::Die() {
    SetTargetNull();
    ObjectPoolManager::Me->ReturnPooledObject(&Owner());
}

void FollowTargetAndDie::OnLateFrame() {
    if (Target && Target->IsActive()) {
        Owner().SetPosition(Target->Position() + offset);
        lifeTimer += Time::Delta();
        if (lifeTimer >= MaxLifeTime) Die();
    } else {
        destroyTimer += Time::Delta();
        if (destroyTimer >= DurationBeforeDestroy) Die();
    }
}

void AttachedEffect::Play(const std::string& vfx, SceneObject& target, Vec2 offset, std::optional<float> lingerTime) {
    if (IsBlank(vfx)) return;
    // This must come before followed changes, because Held compares the effect's target with it.
    // The released effect then lingers for its DurationBeforeDestroy.
    if (const Ref<FollowTargetAndDie> previous = Held()) previous->SetTargetNull();
    followed = &target;
    Utils::PlayVFX(vfx, target.Position() + offset, [self = Ref(this), offset, lingerTime](Ref<SceneObject> effect) {
        if (!effect) return;
        // End clears followed, so an effect that arrives after it goes straight back instead of
        // being attached.
        if (!self || !self->followed) return Utils::ReturnToPoolOrDestroyObject(effect);
        effect->SetActive(true);
        self->follower = effect->GetOrAddComponent<FollowTargetAndDie>();
        if (lingerTime) self->follower->DurationBeforeDestroy = *lingerTime;
        self->follower->Initialize(self->followed, offset);
    });
}

void AttachedEffect::End() {
    if (const Ref<FollowTargetAndDie> held = Held()) held->Die();
    followed = nullptr;
}

Ref<FollowTargetAndDie> AttachedEffect::Held() const {
    // Die clears Target and a new user sets its own, so a mismatch shows that the effect is no
    // longer held here.
    return follower && followed && follower->Target == followed ? follower : nullptr;
}

}  // namespace tarvock
