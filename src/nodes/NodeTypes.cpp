/*
 * Registers the game's nodes by calling the adder of each node file; a new adder has to be called
 * here too.
 */
#include "nodes/NodeTypes.h"

namespace tarvock {

void AddNodeTypes() {
    AddContactNodes();
    AddDamageNodes();
    AddEffectNodes();
    AddGlueNodes();
    AddLaunchNodes();
    AddMovementNodes();
    AddQueryNodes();
    AddRewardNodes();
    AddSpawnNodes();
    AddStepNodes();
    AddTargetNodes();
}

}  // namespace tarvock
