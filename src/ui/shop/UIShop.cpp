/*
 * Sets up the shop screen: finds its widgets by name, connects buttons and tabs to their handlers,
 * and chooses the page, the coin buttons and the focus each time it opens. Initialize drives it
 * all: FindWidgets and WireTabs run once, because the members they fill double as marks that the
 * work is done, while the rest is repeated on each call. After that, tab and hero toggles rebuild
 * the lists through their listeners.
 */
#include "ui/shop/UIShop.h"

#include "core/GameManager.h"
#include "core/Utils.h"
#include "core/items/BuyableItem.h"
#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "services/GameServicesManager.h"
#include "services/PlatformManager.h"
#include "ui/UIManager.h"

namespace tarvock {
namespace {

constexpr int kSkinsTab = 0;
constexpr int kWeaponsTab = 1;
/// Opens the skins, with Play in place of Back: the shop stands before a level.
constexpr int kSkinsTabBeforePlay = 10;

Ref<SceneObject> Child(const SceneObject* parent, std::string_view name) {
    return Utils::FindChildObjectSingleDepth(parent, name);
}

template <class T>
Ref<T> Below(SceneObject* parent, std::string_view name) {
    return Utils::FindChildComponent<T>(parent, name);
}

/// The price of an advert's reward, on a button that earns it.
void ShowRewardAmount(SceneObject* button) {
    if (const auto cost = Below<Label>(button, "Cost")) {
        cost->text = std::to_string(PlatformManager::Me->shopWatchAdCoinsAmount);
    }
}

}  // namespace

void UIShop::Describe(Type<UIShop>& type) {
    type.Base<UIScreenBase>();
    type.Operation("OnNotEnoughCoinsNoClicked", &UIShop::OnNotEnoughCoinsNoClicked);
    type.Operation("Initialize", &UIShop::Initialize);
    type.Operation("ShowNotEnoughCoinsPopup", &UIShop::ShowNotEnoughCoinsPopup);
}

void UIShop::Initialize(int selectTabIndex) {
    // The registry showed the screen before its first set-up found the buttons that take the focus.
    const bool isFirstSetUp = !PopupObject;
    // Has to come before everything below, which uses the widgets found here. The flag is read
    // beforehand because this call fills PopupObject.
    if (isFirstSetUp) FindWidgets();
    const PlatformManager& platform = *PlatformManager::Me;
    SetActiveIfPresent(WatchAdButton, platform.IsAdsAvailable());
    ShowCoinButtons();
    // WireTabs adds listeners without clearing old ones, so a second run would make each tab
    // change build its page twice.
    if (!MainTab) WireTabs();
    SetActiveIfPresent(GetMoreCoins, platform.IsFreeVersion);
    RefreshPlayerCoins();
    SetActiveIfPresent(PlayButton, selectTabIndex == kSkinsTabBeforePlay);
    SetActiveIfPresent(BackButton, selectTabIndex != kSkinsTabBeforePlay);

    const bool isSkins = selectTabIndex == kSkinsTab || selectTabIndex == kSkinsTabBeforePlay;
    // Picks the toggle to switch on: 0 and 10 give the skins, 1 the weapons, and a value such as 2
    // or 7 the abilities.
    Toggle& tab = isSkins ? *SkinsTab : selectTabIndex == kWeaponsTab ? *WeaponsTab : *AbilitiesTab;
    tab.SetOn(true);
    // The toggles follow the hero already stored, and are null when the skins page has no
    // GenderToggle. If this sets off the listener, OnHeroChosen stores the same value again, so
    // the hero does not change.
    if (Toggle* hero = GameManager::Me->IsPlayerMale() ? ZavivuvToggle : RovovToggle) hero->SetOn(true);

    // Pages are matched to the toggles here directly, so the result does not depend on a listener
    // having run, for instance when the wanted tab was on already.
    skinsParentContainer->SetActive(SkinsTab->IsOn());
    weaponsParentContainer->SetActive(WeaponsTab->IsOn());
    abilitiesParentContainer->SetActive(AbilitiesTab->IsOn());
    if (SkinsTab->IsOn()) {
        InitializeSkinsContainer(true);
    } else if (WeaponsTab->IsOn()) {
        InitializeWeaponsContainer();
    } else if (AbilitiesTab->IsOn()) {
        InitializeAbilitiesContainer();
    }
    HidePopups();
    GameServicesManager::Me->CheckShopAchievements();
    // Comes last because the choice between Back and Play reads the active states set above.
    if (isFirstSetUp) SetFocusBackToScreenDefaultButton();
}

// The names and their nesting are a contract with the scene: most lookups are used without a
// check, so an object renamed or moved there must be changed here too.
void UIShop::FindWidgets() {
    SceneObject* screen = &Owner();
    PopupObject = Child(screen, "Popup");
    SelectedItemPanel = Child(PopupObject, "SelectedItemPanel");
    skinsParentContainer = Child(PopupObject, "SkinsParentContainer");
    weaponsParentContainer = Child(PopupObject, "WeaponsParentContainer");
    abilitiesParentContainer = Child(PopupObject, "AbilitiesParentContainer");
    BackButton = Child(screen, "Back");
    PlayButton = Child(screen, "Play");

    NotEnoughCoinsPopup = Child(screen, "NotEnoughCoins");
    ButtonCloseNotEnoughPopup = Child(Child(NotEnoughCoinsPopup, "WindowBG"), "Close")->GetComponent<Button>();
    ButtonCloseNotEnoughPopup->onClick.RemoveAllListeners();
    ButtonCloseNotEnoughPopup->onClick.AddListener([this] { HidePopups(); });
    ButtonWatchAdNotEnoughPopup =
        WireButton(Child(NotEnoughCoinsPopup, "Buttons"), "WatchAd", &UIShop::WatchAdForCoinsButtonClicked);
    ButtonWatchAdNotEnoughPopup->Owner().SetActive(PlatformManager::Me->IsAdsAvailable());

    SceneObject* coinButtons = Child(screen, "CoinButtons");
    WatchAdButton = WireButton(coinButtons, "WatchAd", &UIShop::WatchAdForCoinsButtonClicked);
    RateGameButton = WireButton(coinButtons, "RateGame", &UIShop::RateGameForCoinsButtonClicked);
    TwitterSubscribeButton = WireButton(coinButtons, "TwitterSubscribe", &UIShop::TwitterSubscribeButtonClicked);
    YoutubeSubscribeButton = WireButton(coinButtons, "YoutubeSubscribe", &UIShop::YoutubeSubscribeButtonClicked);
    InstagramSubscribeButton = WireButton(coinButtons, "InstagramSubscribe", &UIShop::InstagramSubscribeButtonClicked);
    FindPanelWidgets();

    SceneObject* coins = Child(PopupObject, "Coins");
    CoinCountText = Child(Child(coins, "CoinCount"), "CoinCountText")->GetComponent<Label>();
    GetMoreCoins = Child(coins, "GetMoreCoins");
}

void UIShop::FindPanelWidgets() {
    SceneObject* detail = SelectedItemPanel;
    panel.image = Below<Image>(detail, "SelectedItemImage");
    panel.companionImage = Below<Image>(detail, "SelectedItemCompanionImage");
    panel.buyButtons = Child(detail, "BuyButtons");
    panel.buyButtons->SetActive(true);
    panel.buyButton = WireButton(panel.buyButtons, "Buy", &UIShop::BuySoftCurrencyButtonClicked);
    // Looked up through the wired button, so it has to follow the line above.
    panel.costText = Child(&panel.buyButton->Owner(), "Cost")->GetComponent<Label>();

    panel.stats = Child(detail, "Stats");
    panel.name = Below<Label>(detail, "NameText");
    panel.generatedDescription = Below<Label>(detail, "DescriptionGeneratedText");
    panel.zezizCostPerUse = Child(panel.stats, "ZezizCostPerUse");
    panel.zezizCost = Below<Label>(panel.stats, "ZezizCostText");
    panel.damage = Below<Label>(panel.stats, "DamageText");
    panel.range = Below<Label>(panel.stats, "RangeText");
    panel.critPercent = Below<Label>(panel.stats, "CritPercentText");
    panel.critDamage = Below<Label>(panel.stats, "CritDamageText");
    panel.description = Below<Label>(detail, "DescriptionText");

    panel.lockedText = Child(detail, "LockedItem")->GetComponent<Label>();
    panel.lockedText->Owner().SetActive(false);
    panel.equipButton = WireButton(detail, "Equip", &UIShop::EquipButtonClicked);
    panel.equipText = Below<Label>(&panel.equipButton->Owner(), "Text");
}

// Leaves the handler as the button's only listener, and returns null when the parent has no child
// of that name. A Cost label below the button receives the advert reward, and this holds for Buy
// as well, so an item's price has to be written after the wiring.
Ref<Button> UIShop::WireButton(SceneObject* parent, std::string_view name, void (UIShop::*handler)()) {
    const Ref<SceneObject> object = Child(parent, name);
    if (!object) return nullptr;
    const Ref<Button> button = object->GetComponent<Button>();
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this, handler] { (this->*handler)(); });
    ShowRewardAmount(object);
    return button;
}

void UIShop::WireTabs() {
    MainTab = Child(PopupObject, "Tab");
    // The hero choice is optional: without this object both toggles stay null, and Initialize
    // skips them.
    if (const Ref<SceneObject> gender = Child(skinsParentContainer, "GenderToggle")) {
        ZavivuvToggle = Child(gender, "Zavivuv")->GetComponent<Toggle>();
        RovovToggle = Child(gender, "Rovov")->GetComponent<Toggle>();
        ZavivuvToggle->onValueChanged.AddListener([this] {
            // Only the toggle that is on may choose the hero; a toggle going off must not store
            // its own hero over the new one.
            if (ZavivuvToggle->IsOn()) OnHeroChosen(true);
        });
        RovovToggle->onValueChanged.AddListener([this] {
            if (RovovToggle->IsOn()) OnHeroChosen(false);
        });
    }
    SkinsTab = Child(MainTab, "SkinsToggle")->GetComponent<Toggle>();
    WeaponsTab = Child(MainTab, "WeaponsToggle")->GetComponent<Toggle>();
    AbilitiesTab = Child(MainTab, "AbilitiesToggle")->GetComponent<Toggle>();
    const auto wire = [this](Toggle& tab, SceneObject& page, void (UIShop::*build)()) {
        // The listener refers to the toggle and page objects themselves, not to the members that
        // point to them, so both must live as long as the listener can be called.
        tab.onValueChanged.AddListener([this, &tab, &page, build] { OnTabChanged(tab, page, build); });
    };
    wire(*SkinsTab, *skinsParentContainer, &UIShop::InitializeSkinsContainerSelecting);
    wire(*WeaponsTab, *weaponsParentContainer, &UIShop::InitializeWeaponsContainer);
    wire(*AbilitiesTab, *abilitiesParentContainer, &UIShop::InitializeAbilitiesContainer);
}

// The tab being left only hides its page. The one being entered builds its list and plays the
// sound, so a switch that changes two toggles does both just once.
void UIShop::OnTabChanged(Toggle& tab, SceneObject& page, void (UIShop::*build)()) {
    page.SetActive(tab.IsOn());
    if (!tab.IsOn()) return;
    (this->*build)();
    UIManager::Me->PlayButtonClickSound();
}

void UIShop::OnHeroChosen(bool isMale) {
    // The hero is stored before the list and the panel are redrawn, so that they can be drawn for
    // the new one. The list is built without asking for a selection, and the panel is then
    // refreshed from the item already selected.
    GameManager::Me->SetPlayerMale(isMale);
    InitializeSkinsContainer(false);
    RefreshSelectedItemPanel();
    UIManager::Me->PlayButtonClickSound();
}

void UIShop::OnRemoteSettingsChanged() {
    // Settings that arrive before the first set-up are not lost, since Initialize calls
    // ShowCoinButtons itself.
    if (PopupObject) ShowCoinButtons();
}

void UIShop::RefreshPlayerCoins() const {
    // The label is null until the first set-up, so a reward paid earlier skips the text, and
    // Initialize writes the balance later.
    if (CoinCountText) CoinCountText->text = std::to_string(GameManager::Me->NumCoins());
}

void UIShop::ShowNotEnoughCoinsPopup(bool show) const {
    if (!NotEnoughCoinsPopup) return;
    // Switched off first so that ShowPanel starts from a hidden popup even when it is already
    // open.
    NotEnoughCoinsPopup->SetActive(false);
    ShowPanel(*NotEnoughCoinsPopup, show);
}

void UIShop::SetFocusBackToScreenDefaultButton() {
    if (Owner().IsActive()) SelectDefaultButton();
}

void UIShop::SelectDefaultButton() {
    // Keeps the current default while it is active. Otherwise Back is preferred to Play: after
    // opening with 10, Back is hidden and Play takes over; after a later opening with 0, Play is
    // hidden and Back returns. With neither active the old value stays.
    if (!DefaultButton || !DefaultButton->IsActiveSelf()) {
        if (BackButton && BackButton->IsActiveSelf()) {
            DefaultButton = BackButton;
        } else if (PlayButton && PlayButton->IsActiveSelf()) {
            DefaultButton = PlayButton;
        }
    }
    UIScreenBase::SelectDefaultButton();
}

}  // namespace tarvock
