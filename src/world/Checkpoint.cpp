/*
 * Makes the checkpoint the player touches the level's respawn point and puts out the others. A
 * trigger contact leads through OnPlayerTrigger to SetAsActive, which stores SpawnPoint in the
 * GameManager and then resets the scene's other checkpoints. OnCreate has to run first, as it
 * fills in the references these steps use.
 */
#include "world/Checkpoint.h"

#include "actors/player/Player.h"
#include "core/GameManager.h"
#include "engine/scene/Scene.h"

namespace tarvock {

void Checkpoint::Describe(Type<Checkpoint>& type) {
    type.Field("SpawnPoint", &Checkpoint::SpawnPoint);
    type.Property("Pickable", &Checkpoint::Pickable);
    type.Field("myAnimator", &Checkpoint::myAnimator);
    type.Operation("SetAsActive", &Checkpoint::SetAsActive);
}

void Checkpoint::OnCreate() {
    if (!SpawnPoint) {
        SpawnPoint = &Owner();
        LogInfo("This Check point has no spawnpoint transform attached to it and it will be set to it's own transform");
    }
    if (!myAnimator) myAnimator = GetComponentInChildren<Animator>();
    if (!myAnimator) LogInfo("There is no animator assigned to this checkpoint");
    CheckPointVFXAndSFXObject = Owner().Find("VFXAndSFX");
    if (CheckPointVFXAndSFXObject) CheckPointVFXAndSFXObject->SetActive(false);
    if (GameManager::Me && GameManager::Me->IsHardOrMoreDifficulty()) Owner().SetActive(false);
}

void Checkpoint::OnTriggerStay(Collider& other) {
    if (Pickable && Player::Of(other.Owner())) OnPlayerTrigger();
}

void Checkpoint::OnPlayerTrigger() {
    if (!GameManager::Me) return LogInfo("There is no instance of the GameManager so the checkpoint won't work");
    // Cleared first, as OnTriggerStay would otherwise start this again while the player stands
    // here.
    Pickable = false;
    SetAsActive();
}

void Checkpoint::SetAsActive() {
    ShowLit(true);
    GameManager::Me->LevelSpawnPoint = SpawnPoint;
    for (const Ref<Checkpoint>& other : Use<Scene>().FindAll<Checkpoint>()) {
        if (other == this) continue;
        other->SetActivableCheckpoint();
        // Lets the player go back to an earlier checkpoint and take it again.
        other->Pickable = true;
    }
}

void Checkpoint::ShowLit(bool lit) {
    const std::string_view state = lit ? "Enabled" : "Disabled";
    // Skips a state that is already current, so a repeated call does not play it again.
    if (myAnimator->CurrentState() != state) myAnimator->Play(state);
    if (CheckPointVFXAndSFXObject) CheckPointVFXAndSFXObject->SetActive(lit);
}

}  // namespace tarvock
