/*
 * Shows an item's picture in the level and unlocks it when the player touches it. `OnStart`
 * removes the object if the item is missing, unlocked or bought.
 */
#include "actors/loot/FoundItem.h"

#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/data/Type.h"
#include "engine/graphics/SpriteRenderer.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {
namespace {

constexpr float kBannerSeconds = 3;

}  // namespace

void FoundItem::Describe(Type<FoundItem>& type) {
    type.Field("Item", &FoundItem::Item);
}

void FoundItem::OnStart() {
    const GameManager& game = *GameManager::Me;
    // After this test `Item` is known to be set, which `OnTriggerEnter` relies on.
    if (!Item || game.IsItemUnlocked(Item->ItemId) || game.IsItemBought(Item->ItemId)) return Owner().Destroy();
    GetComponentInChildren<SpriteRenderer>()->sprite = PictureOf(*Item, game.IsPlayerMale());
}

void FoundItem::OnTriggerEnter(Collider& other) {
    if (!Utils::IsPlayer(&other)) return;
    // The unlock is what makes `OnStart` remove the object the next time the level has it.
    GameManager::Me->UnlockItem(Item->ItemId);
    GameManager::Me->PlaySound("Unlock", true);
    if (UIGameHUD::Me) UIGameHUD::Me->ShowMessageText("Now in the shop: " + Item->DisplayName, kBannerSeconds);
    Utils::PlayVFX("Particles/Explosion_Coin", Owner().Position());
    Owner().Destroy();
}

}  // namespace tarvock
