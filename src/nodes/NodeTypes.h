#pragma once

namespace tarvock {

/// Lets graphs name the game's nodes.
void AddNodeTypes();

// Each file of nodes keeps its classes to itself, and adds them with one of these.
void AddContactNodes();
void AddDamageNodes();
void AddEffectNodes();
void AddGlueNodes();
void AddLaunchNodes();
void AddMovementNodes();
void AddQueryNodes();
void AddSpawnNodes();
void AddStepNodes();

}  // namespace tarvock
