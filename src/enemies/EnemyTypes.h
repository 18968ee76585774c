#pragma once

namespace tarvock {

/// Lets data name the enemies, the bosses and the friendly wizard.
void AddEnemyTypes();

}  // namespace tarvock
