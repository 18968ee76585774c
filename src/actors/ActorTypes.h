#pragma once

namespace tarvock {

/// Lets data name the characters and what they fight with.
void AddActorTypes();

}  // namespace tarvock
