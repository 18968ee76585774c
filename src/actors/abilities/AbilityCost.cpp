/*
 * Prices a use by the item in the player's ability slot, looked up anew for the check and for the
 * payment, so both agree while that item stays equipped.
 */
#include "actors/abilities/AbilityCost.h"

#include "actors/player/Player.h"
#include "core/items/BuyableItem.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {
namespace {

int PriceFor(const Player& player) {
    // An empty slot costs 0, which a player with no apples can afford too.
    return player.EquippedAbility ? player.EquippedAbility->ZezizCostPerUse : 0;
}

}  // namespace

bool CanAffordAbility(const Player& player) {
    return player.NumApples >= PriceFor(player);
}

bool CheckApples(const Player& player) {
    if (CanAffordAbility(player)) return true;
    if (UIGameHUD::Me) UIGameHUD::Me->ShowMessageText("Collect more Apples!", UIGameHUD::kMessageSeconds);
    return false;
}

void PayForAbility(Player& player) {
    player.DecrementApples(PriceFor(player));
}

}  // namespace tarvock
