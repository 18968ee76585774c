/*
 * Fills the shop's item lists and detail panel, and carries out buying with coins and equipping.
 * Setting up a container gives its toggles a listener that leads to ItemButtonClicked, which
 * stores the choice in selectedItem. The buy and equip handlers act on that stored choice, save
 * the game and then refresh the panel. What is bought, equipped or unlocked is asked of
 * GameManager::Me each time the panel is filled, so the panel must be refreshed after a change.
 */
#include "core/GameManager.h"
#include "core/Utils.h"
#include "core/save/SaveGameManager.h"
#include "services/GameServicesManager.h"
#include "services/PlatformManager.h"
#include "ui/UIManager.h"
#include "ui/shop/UIShop.h"

namespace tarvock {
namespace {

constexpr Color kAffordable = kWhite;
constexpr Color kTooDear{0.631373f, 0.14902f, 0.235294f};

// A count of zero means that the condition is not in use, so it can't open the item by itself.
// Either condition is enough: with 3 weapons and 5 abilities asked for, 3 weapons bought unlock
// the item even with no abilities.
bool IsPurchaseConditionMet(const BuyableItem& item) {
    const GameManager& game = *GameManager::Me;
    const int weapons = item.NumWeaponsToHaveToUnlock;
    const int abilities = item.NumAbilitiesToBuyToUnlock;
    const bool hasWeapons = weapons > 0 && game.GetNumWeaponsBought() >= weapons;
    const bool hasAbilities = abilities > 0 && game.GetNumAbilitiesBought() >= abilities;
    return hasWeapons || hasAbilities;
}

// The purchase condition is worked out afresh on each call, so reaching the count opens the item
// without an unlock being recorded for it here.
bool IsLocked(const BuyableItem& item) {
    return item.IsLockedInitially && !GameManager::Me->IsItemUnlocked(item.ItemId) && !IsPurchaseConditionMet(item);
}

std::string BuyMoreText(int missing, std::string_view one, std::string_view many) {
    return fmt::format("Locked: Buy {} more {} to unlock this item.", missing, missing > 1 ? many : one);
}

// Names one way to unlock, the first that is set: a place, then weapons, then abilities. Call it
// only for a locked item: the unmet condition then keeps the missing number at 1 or more. With 5
// weapons needed and 3 bought it reads "Buy 2 more weapons". An item with no condition gets an
// empty text.
std::string LockedText(const BuyableItem& item) {
    const GameManager& game = *GameManager::Me;
    if (item.LockedItemWorld >= 1 && item.LockedItemLevel >= 1) {
        return fmt::format("Locked: Find this item in World {} - Level {}.", item.LockedItemWorld,
                           item.LockedItemLevel);
    }
    if (item.NumWeaponsToHaveToUnlock >= 1) {
        return BuyMoreText(item.NumWeaponsToHaveToUnlock - game.GetNumWeaponsBought(), "weapon", "weapons");
    }
    if (item.NumAbilitiesToBuyToUnlock >= 1) {
        return BuyMoreText(item.NumAbilitiesToBuyToUnlock - game.GetNumAbilitiesBought(), "ability", "abilities");
    }
    return {};
}

void ShowPrice(const BuyableItem& item, const UIShop::ItemPanel& panel) {
    const int cost = item.GetCost();
    panel.costText->Owner().SetActive(true);
    panel.costText->text = std::to_string(cost);
    panel.costText->color = GameManager::Me->NumCoins() < cost ? kTooDear : kAffordable;
    panel.buyButtons->SetActive(true);
    // The button stays pressable when the price is too high, since BuySoftCurrencyItem answers
    // such a press with a message. Only a lock hides it.
    panel.buyButton->interactable = true;

    const bool locked = IsLocked(item);
    panel.lockedText->text = locked ? LockedText(item) : "";
    panel.buyButton->Owner().SetActive(!locked);
    panel.lockedText->Owner().SetActive(locked);
    panel.equipButton->Owner().SetActive(false);
}

// The counterpart of ShowPrice. One panel serves item after item, so each of the two must also
// hide what the other shows.
void ShowOwned(const BuyableItem& item, const UIShop::ItemPanel& panel) {
    const bool equipped = GameManager::Me->IsItemEquipped(item.GetItemType(), item.ItemId);
    panel.costText->Owner().SetActive(false);
    panel.equipButton->Owner().SetActive(true);
    panel.equipButton->interactable = !equipped;
    panel.equipText->text = equipped ? "EQUIPPED" : "EQUIP";
    panel.buyButtons->SetActive(false);
    panel.lockedText->Owner().SetActive(false);
}

void ShowStats(const BuyableItem& item, const UIShop::ItemPanel& panel) {
    panel.name->text = item.DisplayName;
    // At zero the old number stays in the label, but its object is hidden on the next line.
    if (item.ZezizCostPerUse > 0) panel.zezizCost->text = std::to_string(item.ZezizCostPerUse);
    panel.zezizCostPerUse->SetActive(item.ZezizCostPerUse > 0);
    panel.damage->text = std::to_string(item.BaseDamage);
    panel.range->text = item.Range == 0 ? "-" : std::to_string(item.Range);
    panel.critPercent->text = FormatPercent(item.CritPercent);
    // The cast drops the fraction: a base damage of 25 with a multiplier of 1.5 shows 37, not
    // 37.5.
    panel.critDamage->text = std::to_string(static_cast<int>(item.CritMultiplier * item.BaseDamage));
    panel.description->text = item.Description;
}

}  // namespace

void UIShop::InitializeSkinsContainer(bool selectItem) {
    InitializeContainer("Skin", "SkinsContainer", skinsParentContainer, selectItem);
}

void UIShop::InitializeWeaponsContainer() {
    InitializeContainer("Weapon", "WeaponsContainer", weaponsParentContainer, true);
}

void UIShop::InitializeAbilitiesContainer() {
    InitializeContainer("Ability", "AbilitiesContainer", abilitiesParentContainer, true);
}

// Enables the toggles that carry an item, marks the equipped one as selected and wires up their
// listeners. With selectItem false the list is prepared, but the shown item does not change.
void UIShop::InitializeContainer(std::string_view itemType, std::string_view itemContainerName, SceneObject* parent,
                                 bool selectItem) {
    const std::string equipped = GameManager::Me->GetItemEquipped(itemType);
    const Ref<SceneObject> container = Utils::FindChildObject(parent, itemContainerName);
    if (!container) return LogError("Button container cannot be null");

    for (SceneObject* child : container->Children()) {
        const Ref<Toggle> toggle = child->GetComponent<Toggle>();
        if (!toggle) continue;
        const Ref<ItemButton> entry = child->GetComponent<ItemButton>();
        const BuyableItem* item = entry ? entry->Item.get() : nullptr;
        toggle->interactable = item != nullptr;
        if (item) {
            if (!equipped.empty() && equipped == item->ItemId) selectedItemButton = toggle;
            const Ref<SceneObject> image = Utils::FindChildObjectSingleDepth(child, "Image");
            // Only skins have their list picture set here, because it depends on whether the
            // player is male.
            if (dynamic_cast<const BuyableSkin*>(item) && image) {
                image->GetComponent<Image>()->sprite = PictureOf(*item, GameManager::Me->IsPlayerMale());
            }
        }
        // Clearing first lets a container be initialized again without one click being handled
        // several times.
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener([this, toggle = toggle.Get(), entry = entry.Get()] {
            // The listener also hears a toggle being switched off, which must not count as a
            // choice.
            if (toggle->IsOn()) ItemButtonClicked(entry);
        });
    }
    if (!selectedItemButton || !selectItem) return;
    // A toggle that is already on has no change to report, so the handler is called directly.
    // Otherwise switching it on leads there through the listener added above.
    if (selectedItemButton->IsOn()) {
        ItemButtonClicked(selectedItemButton->GetComponent<ItemButton>());
    } else {
        selectedItemButton->SetOn(true);
    }
}

// An entry without an item or an ID leaves the former selection in place, as selectedItem is set
// only after the checks.
void UIShop::ItemButtonClicked(Ref<ItemButton> itemButton) {
    UIManager::Me->PlayButtonClickSound();
    if (!itemButton || !itemButton->Item) return;
    if (itemButton->Item->ItemId.empty()) {
        return LogError("Item has null ID: {}", itemButton->Item->DisplayName);
    }
    selectedItem = itemButton;
    RefreshSelectedItemPanel();
}

// Without a valid item it returns before touching the panel, which then keeps its former contents.
void UIShop::RefreshSelectedItemPanelHelper(const ItemButton* selected, const ItemPanel& panel) {
    if (!selected || !selected->Item) return;
    const BuyableItem& item = *selected->Item;
    if (item.ItemId.empty()) return LogError("Item ID is null!");

    panel.image->sprite = PictureOf(item, GameManager::Me->IsPlayerMale());
    panel.companionImage->sprite = item.PetSprite;
    // The companion picture is hidden for items without a pet, so that none lingers from the item
    // shown before.
    panel.companionImage->Owner().SetActive(static_cast<bool>(item.PetSprite));
    panel.stats->SetActive(item.ShowStats);
    panel.generatedDescription->Owner().SetActive(item.ShowGeneratedDescription);
    if (item.ShowGeneratedDescription) {
        std::string text = item.GetGeneratedDescription();
        // Every line ends in a break; the last one would leave an empty line under the list.
        if (!text.empty() && text.back() == '\n') text.pop_back();
        panel.generatedDescription->text = std::move(text);
    }

    if (GameManager::Me->IsItemBought(item.ItemId)) {
        ShowOwned(item, panel);
    } else {
        ShowPrice(item, panel);
    }
    ShowStats(item, panel);
}

void UIShop::BuySoftCurrencyButtonClicked() {
    UIManager::Me->PlayButtonClickSound();
    if (!selectedItem || !selectedItem->Item || selectedItem->Item->ItemId.empty()) return;
    const BuyableItem& item = *selectedItem->Item;
    // The buttons go away before the purchase is made. When coins are short they stay, and the
    // call below reports it.
    if (GameManager::Me->NumCoins() >= item.GetCost()) panel.buyButtons->SetActive(false);
    BuySoftCurrencyItem(item);
}

// The price comes from the argument but the ID from selectedItem, so pass only the selected item,
// as the button handler does.
void UIShop::BuySoftCurrencyItem(const BuyableItem& item) {
    GameManager& game = *GameManager::Me;
    const int cost = item.GetCost();
    // Having exactly the cost is enough: 300 coins buy an item for 300 and leave 0.
    if (game.NumCoins() < cost) {
        LogError("Buy button pressed without enough coins. ItemId: {}, Cost: {}, PlayerCoins: {}", item.ItemId, cost,
                 game.NumCoins());
        if (PlatformManager::Me->IsFreeVersion) return ShowNotEnoughCoinsPopup(true);
        return GameManager::ShowGlobalMessage("Not enough coins!");
    }
    // Coins and item both change before Save, so that one save holds the payment together with the
    // purchase. The achievement checks and the panel follow, and so see the state after the
    // purchase.
    game.SetNumCoins(game.NumCoins() - cost);
    RefreshPlayerCoins();
    game.BuyItem(selectedItem->Item->ItemId);
    SaveGameManager::Me->Save();
    GameServicesManager::Me->UnlockAchievement("FirstBuy");
    GameServicesManager::Me->CheckShopAchievements();
    RefreshSelectedItemPanel();
    SetFocusBackToScreenDefaultButton();
}

// Relies on ShowPrice to hide the equip button for items not yet bought. The new choice is set
// before the save and the refresh, as both depend on it.
void UIShop::EquipButtonClicked() {
    UIManager::Me->PlayButtonClickSound();
    if (!selectedItem || !selectedItem->Item || selectedItem->Item->ItemId.empty()) return;
    const BuyableItem& item = *selectedItem->Item;
    GameManager::Me->SetItemEquipped(item.GetItemType(), item.ItemId);
    SaveGameManager::Me->Save();
    RefreshSelectedItemPanel();
    SetFocusBackToScreenDefaultButton();
}

}  // namespace tarvock
