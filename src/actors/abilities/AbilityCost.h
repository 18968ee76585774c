#pragma once

namespace tarvock {

class Player;

/// Whether the player has the apples for one use of the equipped ability.
bool CanAffordAbility(const Player& player);
/// The same, but a player who has too few is told so.
bool CheckApples(const Player& player);
void PayForAbility(Player& player);

}  // namespace tarvock
