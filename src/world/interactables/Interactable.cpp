/*
 * Flips a two-state switch when it is hit or weighed down, and shows the key sign or the arrow to
 * its target. Hits come in through TakeDamageHelper and weight through the plate's Show and Hide,
 * and both lead to ToggleInteractable, which tests key, time and present state before it changes
 * anything. The sign and the arrow are routines with a handle each, so a new request replaces the
 * one in progress. The plate looks for the switch on its own object and sets two flags on it that
 * change how it takes hits and quick toggles.
 */
#include "world/interactables/Interactable.h"

#include "actors/player/Player.h"
#include "core/C.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/data/Type.h"
#include "engine/graph/GraphOwner.h"
#include "engine/physics/Physics.h"
#include "engine/widgets/Image.h"
#include "world/interactables/Fades.h"

namespace tarvock {
namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kSignSeconds = 3;
constexpr float kArrowFadeOutSeconds = 1;

}  // namespace

void Interactable::Describe(Type<Interactable>& type) {
    type.Base<HealthBase>();
    type.Field("NeedsItem", &Interactable::NeedsItem);
    type.Field("ItemId", &Interactable::ItemId);
    type.Field("ItemImage", &Interactable::ItemImage);
    type.Field("itemAcquired", &Interactable::itemAcquired);
    type.Field("Toggle", &Interactable::Toggle);
    type.Field("Target", &Interactable::Target);
    type.Field("SkipInteractionByAttacking", &Interactable::SkipInteractionByAttacking);
    type.Field("SkipInteractableTime", &Interactable::SkipInteractableTime);
    type.Field("UsesAnimationsInsteadOfSpriteFlipping", &Interactable::UsesAnimationsInsteadOfSpriteFlipping);
    type.Field("OffAnimation", &Interactable::OffAnimation);
    type.Field("OnAnimation", &Interactable::OnAnimation);
    type.Operation("ToggleInteractable", &Interactable::ToggleInteractable);
    type.Operation("ShowItemUI", &Interactable::ShowItemUI);
    type.Operation("ShowTargetArrow", &Interactable::ShowTargetArrow);
}

// The sign and arrow are children found by name and hidden until a routine shows them. Either may
// be absent, in which case its routine ends at once; only a key switch without a sign is logged.
void Interactable::OnCreate() {
    scriptGraphOwner = GetComponent<FlowGraphOwner>();
    spriteRenderer = GetComponent<SpriteRenderer>();
    clipPlayer = GetComponent<ClipPlayer>();
    targetArrowObject = Utils::FindChildObject(&Owner(), "TargetArrow");
    if (targetArrowObject) targetArrowObject->SetActive(false);
    itemUI = Utils::FindChildObject(&Owner(), "ItemUI");
    if (itemUI) itemUI->SetActive(false);
    if (const Ref<Image> picture = Utils::FindChildComponent<Image>(&Owner(), "Item")) picture->sprite = ItemImage;
    if (NeedsItem && ItemId.empty()) LogError("Interactable has null item Id: {}", Owner().name);
    if (NeedsItem && !itemUI) LogError("Interactable has no item UI: {}", Owner().name);
    if (UsesAnimationsInsteadOfSpriteFlipping) PlayAnim(OffAnimation);
}

// Hides both by hand, as a routine cut short in mid-display would not reach its own closing
// SetActive(false).
void Interactable::OnDisable() {
    if (targetArrowObject) targetArrowObject->SetActive(false);
    if (itemUI) itemUI->SetActive(false);
}

bool Interactable::ToggleInteractable(bool toggleOn) {
    // The key comes before the other tests, so while it is missing even a call for the present
    // state returns false and brings up the sign.
    if (NeedsItem && !itemAcquired) {
        const Ref<Player> player = GameManager::Me->Player;
        if (!player || !player->HasItem(ItemId)) {
            RestartRoutine(showItemUIRoutine, ItemUIRoutine());
            return false;
        }
        // Remembered because UseItem takes the key from the player: later toggles must not look
        // for it again.
        itemAcquired = true;
        player->UseItem(ItemId);
    }
    // A change at 10.0 s sets the limit to 10.3, so a hit at 10.2 is reported as handled but
    // leaves the switch alone.
    if (!SkipInteractableTime && Time::Now() <= nextInteractableTime) return true;
    if (toggleOn == Toggle) return true;

    Toggle = toggleOn;
    nextInteractableTime = Time::Now() + kToggleGuard;
    if (Target) ShowTargetArrow();
    if (UsesAnimationsInsteadOfSpriteFlipping) {
        PlayAnim(Toggle ? OnAnimation : OffAnimation);
    } else if (spriteRenderer) {
        spriteRenderer->flipX = Toggle;
    }
    // Sent last, so a graph that reads Toggle in response finds the new state.
    if (scriptGraphOwner) scriptGraphOwner->SendEvent("interactable.triggered");
    return true;
}

// Asks for the opposite of the present state, so successive hits alternate. With
// SkipInteractionByAttacking set, the switch is not consulted at all, and a hit does not bring up
// the key sign either.
bool Interactable::TakeDamageHelper(int, bool, bool, bool) {
    return !SkipInteractionByAttacking && ToggleInteractable(!Toggle);
}

void Interactable::PlayAnim(const Asset<SpriteClip>& animClip) {
    if (clipPlayer && animClip) clipPlayer->Play(animClip);
}

bool Interactable::IsPlayingAnim(const Asset<SpriteClip>& animClip) const {
    return clipPlayer && clipPlayer->IsPlaying(animClip);
}

void Interactable::ShowItemUI() {
    RestartRoutine(showItemUIRoutine, ItemUIRoutine());
}

void Interactable::ShowTargetArrow() {
    RestartRoutine(showTargetArrowRoutine, TargetArrowRoutine());
}

Routine Interactable::ItemUIRoutine() {
    const Ref<AlphaGroup> group = itemUI ? itemUI->GetComponent<AlphaGroup>() : nullptr;
    if (!group) co_return;
    // Cleared before the object is switched on, so a sign restarted halfway does not show with its
    // old alpha.
    group->alpha = 0;
    itemUI->SetActive(true);
    co_await FadeAlpha(group, 0, 1, kFadeInSeconds);
    co_await Seconds(kSignSeconds);
    co_await FadeAlpha(group, 1, 0, kFadeInSeconds);
    itemUI->SetActive(false);
}

Routine Interactable::TargetArrowRoutine() {
    const Ref<Renderer> arrow = targetArrowObject ? targetArrowObject->GetComponentInChildren<Renderer>() : nullptr;
    if (!arrow || !Target) co_return;
    const Vec2 toTarget = Target->Position() - Owner().Position();
    // A target within reach needs no pointing at.
    if (toTarget.Length() < 2 * C::TILE_SIZE.x) co_return;
    // The angle is taken once, so the arrow does not follow a target that moves while it is on
    // show.
    targetArrowObject->SetLocal({targetArrowObject->LocalPosition(), Owner().LocalScale(), toTarget.Angle()});
    arrow->SetAlpha(0);
    targetArrowObject->SetActive(true);
    co_await FadeAlpha(arrow, 0, 1, kFadeInSeconds);
    co_await Seconds(kSignSeconds);
    co_await FadeAlpha(arrow, 1, 0, kArrowFadeOutSeconds);
    targetArrowObject->SetActive(false);
}

void PressurePlateInteractable::Describe(Type<PressurePlateInteractable>& type) {
    type.Field("offset", &PressurePlateInteractable::offset);
    type.Field("size", &PressurePlateInteractable::size);
    type.Operation("Show", &PressurePlateInteractable::Show);
    type.Operation("Hide", &PressurePlateInteractable::Hide);
}

void PressurePlateInteractable::OnCreate() {
    interactable = GetComponent<Interactable>();
    layerMask = LayerMask::Named({"Default", "Solid"});
    if (!interactable) return LogError("Pressure plate has no switch: {}", Owner().name);
    // Without this a quick release would be lost: pressed at 5.0 s and left at 5.1, Hide would
    // fall inside the 0.3 s guard, and as OnFrame calls it once per release the switch would stay
    // on.
    interactable->SkipInteractableTime = true;
    interactable->SkipInteractionByAttacking = true;
}

void PressurePlateInteractable::Show() {
    // Set whatever the switch answers. If it refuses for want of a key, OnFrame does not ask again
    // until the plate has been empty.
    colliderTriggered = true;
    if (interactable) interactable->ToggleInteractable(true);
}

void PressurePlateInteractable::Hide() {
    colliderTriggered = false;
    if (interactable) interactable->ToggleInteractable(false);
}

void PressurePlateInteractable::OnFrame() {
    if (Time::Now() < timeToSkip) return;
    timeToSkip = Time::Now() + kSecondsBetweenTests;
    const Vec2 centre = Owner().Position() + offset;
    const auto found = Use<Physics>().OverlapBox(Rect::Around(centre, size), layerMask, results);
    // Release needs the box to be wholly empty. A collider with some other tag cannot press the
    // plate, but it can keep a pressed one down.
    if (found.empty()) {
        if (colliderTriggered) Hide();
        return;
    }
    if (colliderTriggered) return;
    for (const Collider* collider : found) {
        const std::string& tag = collider->Owner().tag;
        // Two matching colliders call Show twice in one pass; the second call finds the switch
        // already on, or at most restarts the key sign.
        if (tag == TAG_PLAYER || tag == TAG_PUSH_BLOCK || tag == TAG_ENEMY) Show();
    }
}

}  // namespace tarvock
