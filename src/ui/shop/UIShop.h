#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "ui/UIScreenBase.h"

namespace tarvock {

class BuyableItem;
class ItemButton;
enum class AdShowResult;

/// A list entry with nothing of its own; the shop's entries carry it for their looks.
class UIShopItemPopup final : public Component {};

/// Sells skins, weapons and abilities for coins, equips what is owned, and offers coins for adverts and follows.
/// Its widgets are found by name the first time it is set up.
class UIShop final : public UIScreenBase {
public:
    static inline Ref<UIShop> Me;

    /// The widgets of the panel that shows one item.
    struct ItemPanel {
        Ref<Image> image;
        Ref<Image> companionImage;
        Ref<Label> costText;
        Ref<SceneObject> buyButtons;
        Ref<Button> buyButton;
        Ref<Button> equipButton;
        Ref<Label> equipText;
        Ref<Label> lockedText;
        Ref<SceneObject> stats;
        Ref<Label> name;
        Ref<Label> generatedDescription;
        Ref<SceneObject> zezizCostPerUse;
        Ref<Label> zezizCost;
        Ref<Label> damage;
        Ref<Label> range;
        Ref<Label> critPercent;
        Ref<Label> critDamage;
        Ref<Label> description;
    };

    static void Describe(Type<UIShop>& type);
    void OnRegistered() override { Me = this; }

    // UIShop.cpp
    /// 0 or 10 open the skins, 1 the weapons, anything else the abilities; 10 offers Play in place of Back.
    void Initialize(int selectTabIndex);
    void OnRemoteSettingsChanged();
    void RefreshPlayerCoins() const;
    void HidePopups() const { ShowNotEnoughCoinsPopup(false); }
    void ShowNotEnoughCoinsPopup(bool show) const;
    void OnNotEnoughCoinsNoClicked() const { ShowNotEnoughCoinsPopup(false); }
    void SetFocusBackToScreenDefaultButton();
    void SelectDefaultButton() override;

    // UIShopItems.cpp
    void InitializeContainer(std::string_view itemType, std::string_view itemContainerName, SceneObject* parent,
                             bool selectItem);
    void ItemButtonClicked(Ref<ItemButton> itemButton);
    void RefreshSelectedItemPanel() const { RefreshSelectedItemPanelHelper(selectedItem, panel); }
    static void RefreshSelectedItemPanelHelper(const ItemButton* selected, const ItemPanel& panel);
    void BuySoftCurrencyButtonClicked();
    void BuySoftCurrencyItem(const BuyableItem& item);
    void EquipButtonClicked();

    // UIShopCoins.cpp
    void ShowCoinButtons() const;
    static bool ShouldShowCoinButtons();
    void WatchAdForCoinsButtonClicked();
    void AdWatchedForCoins(AdShowResult result) const;
    void RateGameForCoinsButtonClicked();
    void TwitterSubscribeButtonClicked();
    void YoutubeSubscribeButtonClicked();
    void InstagramSubscribeButtonClicked();

private:
    // UIShop.cpp
    void FindWidgets();
    void FindPanelWidgets();
    void WireTabs();
    Ref<Button> WireButton(SceneObject* parent, std::string_view name, void (UIShop::*handler)());
    void OnTabChanged(Toggle& tab, SceneObject& page, void (UIShop::*build)());
    void OnHeroChosen(bool isMale);

    // UIShopItems.cpp
    void InitializeSkinsContainer(bool selectItem);
    void InitializeSkinsContainerSelecting() { InitializeSkinsContainer(true); }
    void InitializeWeaponsContainer();
    void InitializeAbilitiesContainer();

    // UIShopCoins.cpp
    void FollowForCoins(Button& button, void (*remember)(), void (*openPage)());
    Routine GiveRewardCoins() const;

    Ref<SceneObject> PopupObject;
    Ref<SceneObject> SelectedItemPanel;
    ItemPanel panel;
    Ref<SceneObject> BackButton;
    Ref<SceneObject> PlayButton;
    Ref<SceneObject> NotEnoughCoinsPopup;
    Ref<Button> ButtonCloseNotEnoughPopup;
    Ref<Button> ButtonWatchAdNotEnoughPopup;
    Ref<Button> WatchAdButton;
    Ref<Button> RateGameButton;
    Ref<Button> TwitterSubscribeButton;
    Ref<Button> YoutubeSubscribeButton;
    Ref<Button> InstagramSubscribeButton;
    Ref<SceneObject> MainTab;
    Ref<SceneObject> skinsParentContainer;
    Ref<SceneObject> weaponsParentContainer;
    Ref<SceneObject> abilitiesParentContainer;
    Ref<Toggle> SkinsTab;
    Ref<Toggle> WeaponsTab;
    Ref<Toggle> AbilitiesTab;
    Ref<Label> CoinCountText;
    Ref<SceneObject> GetMoreCoins;
    Ref<ItemButton> selectedItem;
    Ref<Toggle> selectedItemButton;
    Ref<Toggle> ZavivuvToggle;
    Ref<Toggle> RovovToggle;
};

}  // namespace tarvock
