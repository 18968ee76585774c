#pragma once

namespace tarvock {

/// Lets data name the projectiles, abilities, pets, loot and the bases of enemies.
void AddCombatTypes();

}  // namespace tarvock
