#pragma once

namespace tarvock {

/// Lets data name everything of the engine and the game. Calling it again does nothing.
void AddGameTypes();

}  // namespace tarvock
