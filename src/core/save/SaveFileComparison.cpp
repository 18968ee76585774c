/*
 * Decides whether a cloud copy is ahead of the local save. The bytes go into a temporary file that
 * is opened like any save; both sets of values are then reduced to a `Progress` by the same
 * function and compared. The game manager and the save manager must both exist by then.
 */
#include "core/GameManager.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveGameManager.h"
#include "core/save/SaveKeys.h"
#include "engine/storage/Files.h"
#include "services/GameServicesManager.h"

namespace tarvock {
namespace {

/// How far a save has come. The members stand in the order in which they decide.
struct Progress {
    int world = 0;
    int level = 0;
    int weapons = 0;
    int abilities = 0;
    int skins = 0;
    int coins = 0;
    Ticks savedAt = 0;

    // Compares member by member in declaration order, so reordering them changes the outcome.
    // World 3 with level 1 beats world 2 with level 9, and the save time matters only when all the
    // others are equal.
    auto operator<=>(const Progress&) const = default;
};

Progress ProgressOf(const KeyValues& save) {
    const GameManager& game = *GameManager::Me;
    const auto countBought = [&](const auto& items) {
        const auto isBought = [&](std::string_view id) { return save.Get<bool>(keys::Bought(id)); };
        return GameServicesManager::GetNumItemsBought(items, isBought);
    };
    const int world = save.Get<int>(keys::kMaxWorld);
    // The level is the one reached in the furthest world: for world 2 it comes from "Max.Level.2".
    // A list that is not set counts 0 for both saves and so decides nothing.
    return {.world = world,
            .level = save.Get<int>(keys::MaxLevel(world)),
            .weapons = game.WeaponList ? countBought(game.WeaponList->Weapons) : 0,
            .abilities = game.AbilityList ? countBought(game.AbilityList->Abilities) : 0,
            .skins = game.SkinList ? countBought(game.SkinList->Skins) : 0,
            .coins = save.Get<int>(keys::kCoins),
            .savedAt = save.Get<Ticks>(SaveGameManager::SAVE_GAME_TIME)};
}

}  // namespace

SaveFile::CloudCheck SaveFile::CheckSaveDataFromCloud(const std::string& gameFileName, std::string_view data) {
    try {
        const std::filesystem::path copy = PathOf(gameFileName + ".cloud.tmp");
        WriteWholeFile(copy, data);
        const Progress cloud = ProgressOf(KeyValueFile::Open(copy).Values());
        const Progress local = ProgressOf(SaveGameManager::Me->File().Contents().Values());
        // Strictly greater: equal progress does not count as more.
        const bool more = cloud > local;
        GameManager::ShowDebugMessage(fmt::format(
            "Checking cloud data: cloudMaxWorld: {}, cloudMaxLevel: {}, cloudLastSaved: {}, curMaxWorld: {},"
            " curMaxLevel: {}, curLastSaved: {}, hasMoreProgress: {}",
            cloud.world, cloud.level, cloud.savedAt, local.world, local.level, local.savedAt, more ? "True" : "False"));
        return {.ok = true, .hasMoreProgress = more};
    } catch (const std::runtime_error& error) {
        GameManager::ShowDebugMessage(fmt::format("Checking cloud data failed: {}", error.what()));
        // With `ok` false, `RestoreSaveFile` refuses the data even when it was told not to compare
        // progress.
        return {};
    }
}

}  // namespace tarvock
