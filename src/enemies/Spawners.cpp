/*
 * Spawns random templates from a list against the game clock, in waves. The plain spawner runs
 * this every frame at its own position; the trigger version does so only while the player is
 * inside, at a separate spot. The times are absolute, so they run on while he is away.
 */
#include "enemies/Spawners.h"

#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/data/Type.h"

namespace tarvock {

void EnemySpawner::Describe(Type<EnemySpawner>& type) {
    type.Field("NumEnemiesToSpawn", &EnemySpawner::NumEnemiesToSpawn);
    type.Field("TimeBetweenSpawning", &EnemySpawner::TimeBetweenSpawning);
    type.Field("EnemyTemplates", &EnemySpawner::EnemyTemplates);
}

void EnemySpawner::SpawnWhenDue(Vec2 position) {
    constexpr double kPauseAfterWave = 15;
    if (enemiesSpawned >= NumEnemiesToSpawn) {
        // Each spawn moves this time on, so the pause runs from the last one. With 5 enemies 3 s
        // apart, the fifth comes at about 15 s and the count clears after 30 s.
        if (Time::Now() > enemiesSpawnedResetTime) enemiesSpawned = 0;
        return;
    }
    if (Time::Now() <= nextSpawnTime) return;

    nextSpawnTime = Time::Now() + TimeBetweenSpawning;
    // The next time is already set, so an empty list or slot costs one interval but doesn't count
    // towards the wave.
    const Asset<Template> enemy = EnemyTemplates.empty() ? nullptr : Random::Pick(EnemyTemplates);
    if (!enemy) return;
    enemy->Instantiate({position, GameManager::Me->CurrentLevel()})->SetActive(true);
    ++enemiesSpawned;
    enemiesSpawnedResetTime = Time::Now() + kPauseAfterWave;
}

void EnemySpawnerOnTrigger::Describe(Type<EnemySpawnerOnTrigger>& type) {
    type.Base<EnemySpawner>();
    type.Field("EnemySpawnPos", &EnemySpawnerOnTrigger::EnemySpawnPos);
}

void EnemySpawnerOnTrigger::OnFrame() {
    if (isPlayerInside && EnemySpawnPos) SpawnWhenDue(EnemySpawnPos->Position());
}

void EnemySpawnerOnTrigger::OnTriggerStay(Collider& other) {
    if (Utils::IsPlayer(&other)) isPlayerInside = true;
}

void EnemySpawnerOnTrigger::OnTriggerExit(Collider& other) {
    if (Utils::IsPlayer(&other)) isPlayerInside = false;
}

}  // namespace tarvock
