/*
 * Plays an object's sprite clips by key and passes the calls made from inside a clip on to the
 * object that owns the animation. The helper finds its player and its holder once, when it is
 * created; each request then goes from key to clip to player, and the key is remembered for the
 * next check. The handlers of clip events search upwards through the parents and prefer a
 * character to the helper.
 */
#include "core/effects/Animations.h"

#include "actors/Entity.h"
#include "core/GameManager.h"
#include "engine/data/Type.h"
#include "engine/graph/GraphOwner.h"

namespace tarvock {

void AnimationHolder::Describe(Type<AnimationHolder>& type) {
    type.Field("Animations", &AnimationHolder::Animations);
}

// The map compares with `std::less<>`, so the key is looked up without building a `std::string`.
Asset<SpriteClip> AnimationHolder::GetAnimation(std::string_view key) const {
    const auto found = Animations.find(key);
    return found == Animations.end() ? nullptr : found->second;
}

void AnimationPlayHelper::Describe(Type<AnimationPlayHelper>& type) {
    type.Property("currentAnimationKey", [](const AnimationPlayHelper& helper) { return helper.currentAnimationKey; });
    type.Operation("PlayAnim", &AnimationPlayHelper::PlayAnim);
    type.Operation("GoToNormalState", &AnimationPlayHelper::GoToNormalState);
}

void AnimationPlayHelper::OnCreate() {
    player = GetComponentInChildren<ClipPlayer>();
    holder = GetComponentInChildren<AnimationHolder>();
}

void AnimationPlayHelper::PlayAnim(std::string_view key, bool checkIfPlayingSameAnim) {
    // A missing holder and an unknown key both end as a null clip; the request is then dropped and
    // the remembered key stays as it was.
    const Asset<SpriteClip> clip = holder ? holder->GetAnimation(key) : nullptr;
    if (!clip || !player) return;
    // The first test also catches one clip that is stored under two keys, which the comparison of
    // keys would let through.
    if (checkIfPlayingSameAnim && (IsPlayingAnim(clip) || key == currentAnimationKey)) return;
    player->Play(clip);
    currentAnimationKey = key;
}

void AnimationPlayHelper::GoToNormalState() const {
    if (const auto graph = GetComponent<StateGraphOwner>()) graph->SendEvent("entity.state.normal");
}

void AnimatorEvents::Describe(Type<AnimatorEvents>& type) {
    type.Operation("PlaySound", &AnimatorEvents::PlaySound);
    type.Operation("EntityBackToNormalState", &AnimatorEvents::EntityBackToNormalState);
    type.Operation("PerformEnemyMeleeAttack", &AnimatorEvents::PerformEnemyMeleeAttack);
}

void AnimatorEvents::PlaySound(std::string_view key) const {
    if (!key.empty()) GameManager::Me->PlaySound(key);
}

void AnimatorEvents::EntityBackToNormalState() const {
    // Returning here keeps the helper from being told as well when both are found.
    if (const auto entity = GetComponentInParent<Entity>()) return entity->GoToNormalState();
    if (const auto helper = GetComponentInParent<AnimationPlayHelper>()) helper->GoToNormalState();
}

void AnimatorEvents::PerformEnemyMeleeAttack() const {
    if (const auto entity = GetComponentInParent<Entity>()) entity->PerformEnemyMeleeAttack();
}

}  // namespace tarvock
