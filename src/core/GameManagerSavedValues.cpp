/*
 * Publishes the game's saved values and unlocking operations by name, sets up a fresh profile, and
 * answers the shop's questions about bought items. Load counts a launch, then gives the starting
 * level, items, coins and apples when no first launch is on record. The shop queries pass the
 * manager itself as the SavedItems to ask, and treat a missing list as an empty one.
 */
#include <limits>

#include "core/GameManager.h"
#include "engine/base/Strings.h"
#include "engine/data/Type.h"
#include "services/GameServicesManager.h"
#include "services/PlatformManager.h"

namespace tarvock {
namespace {

constexpr int kFirstTestCode = 100;
constexpr int kFirstCoinsInPaidEdition = 2000;

template <class Item>
int CountBought(const SavedItems& saved, const std::vector<Asset<Item>>& items) {
    return GameServicesManager::GetNumItemsBought(items, [&](std::string_view id) { return saved.IsItemBought(id); });
}

// True when at least one item is unlocked but not yet bought. Items with a blank id are skipped
// before the saved values are asked about them.
template <class Item>
bool AnyAwaitsPurchase(const SavedItems& saved, const std::vector<Asset<Item>>& items) {
    return std::ranges::any_of(items, [&](const auto& item) {
        return !IsBlank(item->ItemId) && saved.IsItemUnlocked(item->ItemId) && !saved.IsItemBought(item->ItemId);
    });
}

}  // namespace

// A Field binds the member itself, while a Property goes through its accessors, so a write to
// NumCoins by name runs SetNumCoins. IsFirstLaunch is given no setter here.
void GameManager::DescribeSavedValues(Type<GameManager>& type) {
    type.Field("CurrentWorldNumber", &GameManager::CurrentWorldNumber);
    type.Field("CurrentLevelNumber", &GameManager::CurrentLevelNumber);
    type.Field("CurLevelNumTreasureChestsFound", &GameManager::CurLevelNumTreasureChestsFound);
    type.Field("CurLevelNumRegularChestsFound", &GameManager::CurLevelNumRegularChestsFound);
    type.Field("CurLevelNumRegularChestsTotal", &GameManager::CurLevelNumRegularChestsTotal);
    type.Property("NumCoins", &GameManager::NumCoins, &GameManager::SetNumCoins);
    type.Property("NumApples", &GameManager::NumApples, &GameManager::SetNumApples);
    type.Property("IsPlayerMale", &GameManager::IsPlayerMale, &GameManager::SetPlayerMale);
    type.Property("GameDifficulty", &GameManager::GameDifficulty, &GameManager::SetGameDifficulty);
    type.Property("IsFirstLaunch", &GameManager::IsFirstLaunch);
    type.Operation("IsLevelUnlocked", &GameManager::IsLevelUnlocked);
    type.Operation("UnlockLevel", &GameManager::UnlockLevel);
    type.Operation("UnlockWorld", &GameManager::UnlockWorld);
    type.Operation("UnlockItem", &GameManager::UnlockItem);
    type.Operation("BuyItem", &GameManager::BuyItem);
    type.Operation("SetItemEquipped", &GameManager::SetItemEquipped);
}

void GameManager::Load() {
    // The count stops at the largest int, since adding one more would be signed overflow. It comes
    // before the early return so that later launches count too.
    if (GameLaunchCount() < std::numeric_limits<int>::max()) SetGameLaunchCount(GameLaunchCount() + 1);
    if (IsFirstLaunchComplete()) return;

    SetGameTestCode(kFirstTestCode);
    SetFirstLaunchComplete();
    SetGameDifficulty(GameDifficultyOptions::Casual);
    UnlockWorld(1);
    UnlockLevel(1, 1);
    SetGameInstallTime(UtcTicksNow());
    // Each starting item is bought before it is equipped.
    for (const auto& [type, id] : kStartingItems) {
        BuyItem(id);
        SetItemEquipped(type, id);
    }
    // Set after the purchases above, so the starting balance does not depend on what they did to
    // the coins. Without a PlatformManager the profile gets MIN_COINS.
    SetNumCoins(PlatformManager::Me && PlatformManager::Me->IsPaidEdition ? kFirstCoinsInPaidEdition : MIN_COINS);
    SetNumApples(MIN_APPLES);
}

int GameManager::GetNumWeaponsBought() const {
    return WeaponList ? CountBought(*this, WeaponList->Weapons) : 0;
}

int GameManager::GetNumAbilitiesBought() const {
    return AbilityList ? CountBought(*this, AbilityList->Abilities) : 0;
}

int GameManager::GetNumSkinsBought() const {
    return SkinList ? CountBought(*this, SkinList->Skins) : 0;
}

// Weapons and abilities are looked at, but not skins, although skins have a bought count of their
// own.
bool GameManager::IsNewItemAvailableToBuyInShop() const {
    return (WeaponList && AnyAwaitsPurchase(*this, WeaponList->Weapons)) ||
           (AbilityList && AnyAwaitsPurchase(*this, AbilityList->Abilities));
}

}  // namespace tarvock
