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
void AddRewardNodes();
void AddSpawnNodes();
void AddStepNodes();
void AddTargetNodes();

}  // namespace tarvock
