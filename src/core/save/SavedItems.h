/*
 * Offers the shop's saved state without data members of its own, so all instances see the same
 * values. Items are known by id, and equipment by type with one id for each. The starting items
 * are fixed here, and `IsItemDefault` tests against that list.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/save/Ticks.h"

namespace tarvock {

/// The game manager's saved values of the shop: what is owned and worn, and which rewards have been taken.
class SavedItems {
public:
    // The ids end up inside save keys, as in "Item.Bought.Skin.Default", so changing one loses
    // what players have saved under it.
    struct StartingItem {
        std::string_view type;
        std::string_view id;
    };

    static constexpr StartingItem kStartingSkin{"Skin", "Skin.Default"};
    static constexpr StartingItem kStartingWeapon{"Weapon", "Weapon.BasicWoodenSword"};
    static constexpr StartingItem kStartingAbility{"Ability", "Ability.BasicZezizThrow"};
    // Adding an item here also stops its buy and unlock events.
    static constexpr std::array kStartingItems{kStartingSkin, kStartingWeapon, kStartingAbility};

    bool IsItemDefault(std::string_view itemId) const;
    bool IsItemBought(std::string_view itemId) const;
    void BuyItem(std::string_view itemId);
    bool IsItemUnlocked(std::string_view itemId) const;
    void UnlockItem(std::string_view itemId);
    /// Empty when nothing of that type is equipped.
    std::string GetItemEquipped(std::string_view itemType) const;
    bool IsItemEquipped(std::string_view itemType, std::string_view itemId) const;
    // Does not check that the item is bought or unlocked; that is up to the caller.
    void SetItemEquipped(std::string_view itemType, std::string_view itemId);

    bool HasGotCoinsForRatingGame() const;
    void SetRatedGameForCoins();
    bool HasGotCoinsForTwitter() const;
    void SetSubscribedToTwitterForCoins();
    bool HasGotCoinsForYoutube() const;
    void SetSubscribedToYoutubeForCoins();
    bool HasGotCoinsForInstagram() const;
    void SetSubscribedToInstagramForCoins();
    Ticks NextShopWatchAdAvailableTime() const;
    void SetNextShopWatchAdAvailableTime(Ticks value);
};

}  // namespace tarvock
