#pragma once

#include "engine/data/Template.h"

namespace tarvock {

/// Lets out enemies one at a time, in waves with a pause between them.
class EnemySpawner : public Component {
public:
    int NumEnemiesToSpawn = 5;
    float TimeBetweenSpawning = 3;
    std::vector<Asset<Template>> EnemyTemplates;

    static void Describe(Type<EnemySpawner>& type);

protected:
    void SpawnWhenDue(Vec2 position);

private:
    void OnStart() override { nextSpawnTime = Time::Now() + TimeBetweenSpawning; }
    void OnFrame() override { SpawnWhenDue(Owner().Position()); }

    int enemiesSpawned = 0;
    double enemiesSpawnedResetTime = 0;
    double nextSpawnTime = 0;
};

/// A spawner that only works while the player is in its trigger.
class EnemySpawnerOnTrigger final : public EnemySpawner {
public:
    Ref<SceneObject> EnemySpawnPos;

    static void Describe(Type<EnemySpawnerOnTrigger>& type);

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool isPlayerInside = false;
};

}  // namespace tarvock
