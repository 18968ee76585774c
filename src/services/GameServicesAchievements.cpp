/*
 * Decides which achievements the player has earned and hands each one to UnlockAchievement. A won
 * level is first judged by the counters of the run just played, then a routine goes through the
 * stored records of the worlds, one world per frame. Shop achievements follow a similar path, with
 * a short delay and one kind of item per frame. No record is kept here of what was unlocked
 * before, so each check reports every earned achievement again.
 */
#include "core/GameManager.h"
#include "services/GameServicesManager.h"

namespace tarvock {
namespace {

using Difficulty = GameManager::GameDifficultyOptions;

/// Earned, with the world's number after its name, when every level of a world passes the test.
struct WorldAchievement {
    std::string_view name;
    // Asked once per level, starting at level 1, until a level fails. A plain function pointer is
    // enough because the tests keep no state, and it lets the table below be constexpr.
    bool (*isMetIn)(const GameManager& game, int world, int level);
};

bool HasEverySecretChest(const GameManager& game, int world, int level) {
    return game.GetNumTreasureChests(world, level) == game.MaxTreasureChestsInThisLevel;
}

bool HasEveryChest(const GameManager& game, int world, int level) {
    const int total = game.GetNumRegularChestsTotal(world, level);
    // Without the first condition a level that has no regular chests would pass, since 0 >= 0.
    return total > 0 && game.GetNumRegularChestsFound(world, level) >= total;
}

bool IsWonOnUltraHard(const GameManager& game, int world, int level) {
    return game.GetLevelWonDifficulty(world, level) == Difficulty::UltraHard;
}

bool IsWonOnHardOrAbove(const GameManager& game, int world, int level) {
    // The difficulty is compared for equality, so the higher one has to be named as well. A level
    // won on UltraHard therefore counts for both TrueHero and Demigod.
    return game.GetLevelWonDifficulty(world, level) == Difficulty::Hard || IsWonOnUltraHard(game, world, level);
}

bool HasNoQuestLeft(const GameManager& game, int world, int level) {
    // A level without the quest passes, so it never holds back the rest of its world.
    return !GameManager::HasDarizaridsQuest(world, level) || game.GetDarizaridsQuestCompleted(world, level);
}

constexpr WorldAchievement kWorldAchievements[] = {
    {"SecretHunter", HasEverySecretChest}, {"ChestHunter", HasEveryChest},        {"TrueHero", IsWonOnHardOrAbove},
    {"Demigod", IsWonOnUltraHard},         {"FriendOfDarizarid", HasNoQuestLeft},
};

constexpr double kShopCheckDelay = 0.5;

/// Earned by owning that many items of a kind.
struct Collection {
    std::string_view name;
    int size;
};

constexpr Collection kWeaponCollections[] = {
    {"WeaponCollector1", 3}, {"WeaponCollector2", 5}, {"WeaponCollector3", 10}};
constexpr Collection kAbilityCollections[] = {{"AbilityCollector1", 3}, {"AbilityCollector2", 5}};
constexpr Collection kSkinCollections[] = {{"ArmorCollector", 3}};

void UnlockCollections(std::span<const Collection> collections, int owned) {
    for (const Collection& collection : collections) {
        // The sizes are thresholds, not steps: owning 5 weapons unlocks WeaponCollector1 and
        // WeaponCollector2, but not WeaponCollector3.
        if (owned >= collection.size) GameServicesManager::Me->UnlockAchievement(collection.name);
    }
}

}  // namespace

void GameServicesManager::CheckLevelEndAchiements() {
    const GameManager& game = *GameManager::Me;
    if (game.CurLevelNumTreasureChestsFound >= game.MaxTreasureChestsInThisLevel) UnlockAchievement("SecretRevealer");
    // The plain name is a different achievement from the numbered ones of CheckWorld, such as
    // ChestHunter1.
    if (game.CurLevelNumRegularChestsFound >= game.CurLevelNumRegularChestsTotal) UnlockAchievement("ChestHunter");
    if (game.CurrentWorldNumber == 1 && game.CurrentLevelNumber == 1) UnlockAchievement("SoItBegins");
    CheckLevelAndWorldAchievements();
}

void GameServicesManager::CheckLevelAndWorldAchievements() {
    StartRoutine(CheckWorlds());
}

Routine GameServicesManager::CheckWorlds() {
    for (int world = 1; world <= GameManager::MAX_WORLDS; ++world) {
        // Waits before each world, the first included, so the caller's own frame carries none of
        // this work.
        co_await NextFrame();
        CheckWorld(world);
    }
}

void GameServicesManager::CheckWorld(int world) {
    for (const WorldAchievement& achievement : kWorldAchievements) {
        bool isMet = true;
        // The first level that fails ends the loop, and the remaining levels are not asked.
        for (int level = 1; isMet && level <= GameManager::MAX_LEVELS_PER_WORLD; ++level) {
            isMet = achievement.isMetIn(*GameManager::Me, world, level);
        }
        // For world 2 the entry TrueHero becomes "TrueHero2", so the service has to know a name
        // for each pair of entry and world.
        if (isMet) UnlockAchievement(fmt::format("{}{}", achievement.name, world));
    }
}

void GameServicesManager::CheckShopAchievements() {
    StartRoutine(CheckCollections());
}

Routine GameServicesManager::CheckCollections() {
    co_await Seconds(kShopCheckDelay);
    UnlockCollections(kWeaponCollections, GameManager::Me->GetNumWeaponsBought());
    co_await NextFrame();
    UnlockCollections(kAbilityCollections, GameManager::Me->GetNumAbilitiesBought());
    co_await NextFrame();
    UnlockCollections(kSkinCollections, GameManager::Me->GetNumSkinsBought());
}

}  // namespace tarvock
