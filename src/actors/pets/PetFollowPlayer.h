#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

class Entity;
class ProjectileSpawner;
class SimpleEntity;

/// Glides a pet after its player, straight through the level, and at the enemies that it sees.
class PetFollowPlayer final : public Component {
public:
    Ref<Entity> PetOwner;
    float DistanceToKeep = 32;
    float MaxDistanceBeforeReturnToPlayer = 200;
    bool ShouldAttackDirectly = true;
    bool ShouldGoToEnemyTarget = false;

    static void Describe(Type<PetFollowPlayer>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    /// A living enemy that it sees and may go after.
    Ref<SceneObject> FindPrey() const;
    void Hunt(const SceneObject& prey);
    void Shoot();
    void MoveToward(const SceneObject& object);

    // A pet is one or the other.
    Ref<Entity> petEntity;
    Ref<SimpleEntity> petSimpleEntity;
    Ref<ProjectileSpawner> projectileSpawner;
    float moveSpeed = 0;
    float stopMovingToTargetTimer = 0;
};

}  // namespace tarvock
