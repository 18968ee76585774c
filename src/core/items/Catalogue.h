#pragma once

#include "core/items/BuyableItem.h"

namespace tarvock {

/// The first item with that id, or null.
template <class Item>
Asset<Item> FindItem(const std::vector<Asset<Item>>& items, std::string_view itemId) {
    const auto found = std::ranges::find(items, itemId, &Item::ItemId);
    return found == items.end() ? nullptr : *found;
}

/// Every skin of the game.
class ListSkins final : public DataAsset {
public:
    std::vector<Asset<BuyableSkin>> Skins;

    static void Describe(Type<ListSkins>& type);
};

/// Every weapon of the game.
class ListWeapons final : public DataAsset {
public:
    std::vector<Asset<BuyableWeapon>> Weapons;

    static void Describe(Type<ListWeapons>& type);
};

/// Every ability of the game.
class ListAbilities final : public DataAsset {
public:
    std::vector<Asset<BuyableAbility>> Abilities;

    static void Describe(Type<ListAbilities>& type);
};

}  // namespace tarvock
