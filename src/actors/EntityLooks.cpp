/*
 * Shows a character and reacts to its animation. A skeleton takes precedence over sprite clips,
 * and its events drive the hit box, the sounds, the attacks and the return to the normal state.
 * The trail of a swing is shown by an event and hidden by a later one or by a timer, whichever
 * comes first. Squash and stretch go on the sprite holder, while facing goes on the character
 * itself.
 */
#include "actors/Entity.h"
#include "actors/SkeletonPlayback.h"
#include "actors/projectiles/ProjectileSpawner.h"
#include "actors/projectiles/TimedObjectSpawner.h"
#include "actors/sensors/HitBoxManager.h"
#include "core/Calc.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "core/effects/Animations.h"
#include "engine/animation/ClipPlayer.h"
#include "ui/hud/HealthBar.h"

namespace tarvock {
namespace {

constexpr std::string_view kWhooshSlot = "Whoosh";
constexpr float kLongestWhoosh = 1;

}  // namespace

void Entity::FindSpriteHolderParts() {
    // A holder already set in data wins over the search by name. With no holder at all, the parts
    // below stay unset.
    if (!SpriteHolder) SpriteHolder = Utils::FindChildObject(&Owner(), "SpriteHolder");
    if (!SpriteHolder) return LogError("{} has no Sprite Holder!", Owner().name);
    clipPlayer = SpriteHolder->GetComponent<ClipPlayer>();
    animationHolder = SpriteHolder->GetComponent<AnimationHolder>();
    hitBoxManager = SpriteHolder->GetComponent<HitBoxManager>();
    projectileSpawner = SpriteHolder->GetComponent<ProjectileSpawner>();
    objectSpawner = SpriteHolder->GetComponent<TimedObjectSpawner>();
    skeletonAnimation = SpriteHolder->GetComponent<SkeletonAnimation>();
}

void Entity::OnStart() {
    if (!skeletonAnimation) return;
    // Both callbacks keep a bare `this`, so they must not be called once the character is gone.
    WhenAttackIsOver(*skeletonAnimation, [this] { GoToNormalState(); });
    skeletonAnimation->onEvent = [this](const SkeletonEvent& event) { SpineEventHandler(event); };
}

void Entity::OnLateFrame() {
    if (whooshVisibleTimer <= 0) return;
    whooshVisibleTimer -= Time::Delta();
    // The timer has already run out here, so `ResetWhoosh` would do nothing. This catches a swing
    // that was cut off before its clearing event.
    if (whooshVisibleTimer <= 0) ResetSpineAttachments();
}

void Entity::PlayAnim(std::string_view key, bool checkIfPlayingSameAnim) {
    if (skeletonAnimation) {
        // Never restarts the current animation; `checkIfPlayingSameAnim` matters for clips alone.
        PlayUnlessCurrent(*skeletonAnimation, key);
    } else if (HasAnimations) {
        PlayClip(key, checkIfPlayingSameAnim);
    }
}

void Entity::PlayClip(std::string_view key, bool checkIfPlayingSameAnim) {
    const Asset<SpriteClip> clip = animationHolder ? animationHolder->GetAnimation(key) : nullptr;
    if (!clip) return LogError("PlayAnim: Cannot find animation for {}:{}", Owner().name, key);
    // The key stays remembered after its clip has ended, so with the flag set a finished clip does
    // not start again until another key has played.
    if (checkIfPlayingSameAnim && (clipPlayer->IsPlaying(clip) || key == currentAnimationKey)) return;
    clipPlayer->Play(clip);
    currentAnimationKey = key;
}

bool Entity::IsPlayingAnim(std::string_view key) const {
    if (skeletonAnimation) return skeletonAnimation->CurrentAnimation() == key;
    const Asset<SpriteClip> clip = animationHolder ? animationHolder->GetAnimation(key) : nullptr;
    if (!clip) LogError("IsPlayingAnim: Cannot find animation for {}:{}", Owner().name, key);
    return clipPlayer && clipPlayer->IsPlaying(clip);
}

// The names must match the events in the animation data exactly; others are ignored.
void Entity::SpineEventHandler(const SkeletonEvent& event) {
    if (event.name == "SetAttackHitbox") {
        if (hitBoxManager) hitBoxManager->SetHitBox(event.number);
        ShowWhoosh();
    } else if (event.name == "ClearAttackHitbox") {
        ResetWhoosh();
    } else if (event.name == "GoBackToIdle") {
        GoToNormalState();
        ResetWhoosh();
    } else if (event.name == "PlaySound") {
        if (!event.text.empty()) GameManager::Me->PlaySound(event.text, false);
    } else if (event.name == "PerformEnemyMeleeAttack") {
        PerformEnemyMeleeAttack();
    } else if (event.name == "InstantiateProjectile") {
        SpawnProjectile();
    } else if (event.name == "InstantiateObject") {
        if (objectSpawner) objectSpawner->SpawnObject();
        ResetWhoosh();
    }
}

void Entity::ShowWhoosh() {
    if (!EquippedWeapon) return;
    // Needs no check for a skeleton, because the call comes from the skeleton's own event handler.
    skeletonAnimation->SetAttachment(kWhooshSlot, EquippedWeapon->SpineWhooshAttachmentName);
    whooshVisibleTimer = kLongestWhoosh;
}

void Entity::ResetWhoosh() {
    // Leaves the slot alone when no trail is showing, so callers may use it freely.
    if (whooshVisibleTimer > 0) ResetSpineAttachments();
}

void Entity::ResetSpineAttachments() {
    whooshVisibleTimer = 0;
    if (skeletonAnimation && EquippedWeapon) skeletonAnimation->SetAttachment(kWhooshSlot, {});
}

void Entity::ShowSpriteHolder(bool show) {
    if (SpriteHolder) SpriteHolder->SetActive(show);
}

void Entity::SetLocalScale(Vec2 scale) {
    Owner().SetLocalScale(scale);
    if (healthBar) healthBar->Owner().SetLocalScale(scale);
}

void Entity::RecoverSpriteScale() {
    SpriteScale = RecoveredScale(SpriteScale);
}

void Entity::ApplySpriteScaleAndFacing() {
    if (SpriteHolder) SpriteHolder->SetLocalScale(SpriteScale);
    // Mirrors by setting x to -1 or 1, which replaces any other width the character had; the
    // height is kept.
    SetLocalScale(Vec2(DirectionOf(Facing), Owner().LocalScale().y));
}

Vec2 RecoveredScale(Vec2 scale) {
    // A fixed step for each frame, whatever its length: a scale of 1.4 takes about ten frames to
    // get back to 1. The axes recover independently.
    constexpr float kRecoveryPerFrame = 0.04f;
    return {Calc::Approach(scale.x, 1, kRecoveryPerFrame), Calc::Approach(scale.y, 1, kRecoveryPerFrame)};
}

}  // namespace tarvock
