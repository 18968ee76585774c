#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

class Entity;
class ProjectileSpawner;

/// The Wizard King's fan: one fireball from each of several guns.
class MultiAngleFireballs_WizardKing final : public Component {
public:
    std::vector<Ref<ProjectileSpawner>> projectileSpawners;

    static void Describe(Type<MultiAngleFireballs_WizardKing>& type);

    void SetEntity(Ref<tarvock::Entity> entity);
    void Activate();

private:
    Ref<tarvock::Entity> Entity;
};

/// The Wizard King's summons: one object from each of the spawners below this.
class SpawnEntities_WizardKing final : public Component {
public:
    void Activate();
    bool DoActiveEntitiesExist();

private:
    std::vector<Ref<SceneObject>> spawnedEntities;
};

}  // namespace tarvock
