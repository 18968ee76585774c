/*
 * Handles passage through doors and portals by testing, at intervals, which colliders overlap a
 * region. DoorInteractable switches its own collider off while the player is in the doorway and
 * back on once that is empty. Door only clears a flag on the player's touch. A portal moves each
 * traveller it finds to its partner and sets the partner's timer, so the two work as a pair
 * through that one field.
 */
#include "world/interactables/Doors.h"

#include "actors/player/Player.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/data/Type.h"
#include "engine/physics/Physics.h"

namespace tarvock {
namespace {

/// The doorway is a little narrower than the door, so that a hero beside it does not hold it open.
constexpr float kDoorwayInset = 2;
constexpr float kNarrowestDoorway = 2;
constexpr float kFastestPortalTest = 0.15f;
constexpr float kSlowestPortalTest = 0.3f;

}  // namespace

void DoorInteractable::Describe(Type<DoorInteractable>& type) {
    type.Property("IsDoorOpen", &DoorInteractable::IsDoorOpen);
}

void DoorInteractable::OnStart() {
    doorCollider = GetComponent<Collider>();
    layerMask = LayerMask::Named({"Default"});
    if (!doorCollider) return;
    const Rect bounds = doorCollider->Bounds();
    size = bounds.max - bounds.min;
    // The inset is shared by both sides as the box is centred: a door 16 wide is tested over 14,
    // while one 3 wide would come to 1 and is raised to 2.
    size.x = std::max(kNarrowestDoorway, size.x - kDoorwayInset);
    // Kept relative to the object, so the tested box follows a door that moves.
    offset = (bounds.min + bounds.max) / 2 - Owner().Position();
}

void DoorInteractable::OnFrame() {
    if (!doorCollider || Time::Now() < timeToSkip) return;
    timeToSkip = Time::Now() + kSecondsBetweenTests;
    const auto found = Use<Physics>().OverlapBox(Rect::Around(Owner().Position() + offset, size), layerMask, results);
    if (std::ranges::any_of(found, [](const Collider* collider) { return Utils::IsPlayer(collider); })) {
        if (doorCollider->IsEnabled()) {
            doorCollider->SetEnabled(false);
            // Records that this component opened the way; a collider that was already off is not
            // claimed and so is not switched on again below.
            colliderTriggered = true;
        }
    } else if (found.empty() && colliderTriggered) {
        // Anything on the layer, not just the player, holds the door once it has been triggered.
        // The flag is dropped even when IsDoorOpen keeps the collider off.
        colliderTriggered = false;
        if (!doorCollider->IsEnabled() && !IsDoorOpen) doorCollider->SetEnabled(true);
    }
}

void Door::Describe(Type<Door>& type) {
    type.Field("Pickable", &Door::Pickable);
}

void Door::OnTriggerStay(Collider& other) {
    // Contact is tested on every stay as well as on entry, so setting Pickable again while the
    // player stands here is noticed at once.
    if (!Pickable) return;
    if (const Ref<Player> player = Player::Of(other.Owner())) OnPlayerTrigger(*player);
}

void Door::OnPlayerTrigger(Player&) {
    Pickable = false;
}

void TeleportationPortal::Describe(Type<TeleportationPortal>& type) {
    type.Field("DestinationPortal", &TeleportationPortal::DestinationPortal);
    type.Field("radius", &TeleportationPortal::radius);
    type.Operation("PauseForAWhile", &TeleportationPortal::PauseForAWhile);
}

void TeleportationPortal::OnStart() {
    // Each portal draws its own interval, which spreads the overlap tests of many portals over
    // different frames.
    timeToSkip = Random::Range(kFastestPortalTest, kSlowestPortalTest);
    layerMask = LayerMask::Named({"Default", "Solid"});
    CheckIfDestinationPortalIsValid();
}

void TeleportationPortal::CheckIfDestinationPortalIsValid() {
    if (DestinationPortal) return;
    LogError("Teleportation portal doesn't have a destination. Self destroying.");
    Owner().Destroy();
}

void TeleportationPortal::OnFrame() {
    CheckIfDestinationPortalIsValid();
    // The check returns normally after asking for destruction, so the missing partner has to be
    // tested again before Send can use it.
    if (!DestinationPortal) return;
    if (timer > 0) {
        timer -= Time::Delta();
        return;
    }
    timer = timeToSkip;
    for (Collider* found : Use<Physics>().OverlapCircle(Owner().Position(), radius, layerMask, results)) {
        SceneObject& traveller = found->Owner();
        if (Utils::IsPlayer(found) || Utils::IsPet(found) || traveller.tag == "PushBlock") Send(traveller);
    }
}

void TeleportationPortal::Send(SceneObject& traveller) const {
    Utils::PlayVFX("Particles/Explosion_Smoke_Crate", traveller.Position());
    traveller.SetPosition(DestinationPortal->Owner().Position());
    // Position is read afresh, so this second puff appears at the destination and the first where
    // the traveller left.
    Utils::PlayVFX("Particles/Explosion_Smoke_Crate", traveller.Position());
    GameManager::Me->PlaySound("Portal");
    // The whole partner rests, for everyone, and each arrival starts the 1.6 s again. A traveller
    // still within its radius after that is sent back.
    DestinationPortal->timer = kRestSeconds;
}

}  // namespace tarvock
