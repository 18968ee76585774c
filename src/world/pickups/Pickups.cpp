/*
 * Lets the player take two kinds of pickup through one pattern: a contact, new or lasting, is
 * resolved to a player, and the pickup is spent only if that player accepts what it offers.
 * Pickable is the gate in both. A potion then destroys its object, while a refill hides its sprite
 * and counts down in OnFrame until Respawn opens the gate again.
 */
#include "world/pickups/Pickups.h"

#include "actors/health/Health.h"
#include "actors/player/Player.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/data/Type.h"
#include "world/camera/PixelCameraController.h"

namespace tarvock {
namespace {

void ShakeIfPixelCamera() {
    if (PixelCameraController::instance) GameManager::Me->ShakeCamera();
}

}  // namespace

void HealthPotion::Describe(Type<HealthPotion>& type) {
    type.Field("Pickable", &HealthPotion::Pickable);
    type.Field("healAmount", &HealthPotion::healAmount);
}

void HealthPotion::OnTriggerStay(Collider& other) {
    if (!Pickable) return;
    if (const Ref<Player> player = Player::Of(other.Owner())) OnPlayerTrigger(*player);
}

void HealthPotion::OnPlayerTrigger(Player& player) {
    const Ref<Health> health = player.GetComponent<Health>();
    // A refused heal spends nothing, so a potion the player stands in keeps offering itself on
    // later contacts.
    if (!health || !health->TakeHeal(healAmount)) return;
    // Cleared before the object goes, so that a contact still to come cannot heal a second time.
    Pickable = false;
    ShakeIfPixelCamera();
    GameManager::Me->PlaySound("Potion");
    Utils::PlayVFX("Particles/Heal_Hearts", Owner().Position());
    Owner().Destroy();
}

void Refill::Describe(Type<Refill>& type) {
    type.Field("Pickable", &Refill::Pickable);
    type.Field("RespawnTimer", &Refill::RespawnTimer);
    type.Field("Sprite", &Refill::Sprite);
    type.Operation("Respawn", &Refill::Respawn);
}

void Refill::OnCreate() {
    if (!Sprite) Sprite = GetComponent<SpriteRenderer>();
    if (!Sprite) LogError("This refill has no spriterenderer attached to it");
}

void Refill::OnTriggerStay(Collider& other) {
    if (!Pickable) return;
    if (const Ref<Player> player = Player::Of(other.Owner())) OnPlayerTrigger(*player);
}

void Refill::OnPlayerTrigger(Player& player) {
    if (!player.UseRefillDash()) return;
    Pickable = false;
    if (Sprite) Sprite->SetEnabled(false);
    RespawnTimer = kSecondsToGrowBack;
    ShakeIfPixelCamera();
    GameManager::Me->PlaySound("Refill");
}

void Refill::OnFrame() {
    // Zero or less means that no countdown is running, so the regrowth happens once, on the frame
    // that crosses zero.
    if (RespawnTimer <= 0) return;
    RespawnTimer -= Time::Delta();
    if (RespawnTimer <= 0) Respawn();
}

void Refill::Respawn() {
    // Called early, it leaves the timer running; the call at the end of the countdown then returns
    // here, unless the refill was taken again, which restarts the timer.
    if (Pickable) return;
    Pickable = true;
    if (Sprite) Sprite->SetEnabled(true);
}

}  // namespace tarvock
