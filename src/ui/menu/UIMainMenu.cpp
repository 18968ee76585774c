/*
 * Runs the title screen and the desktop quit popup. Initialize first fills in the widget
 * references that are still empty, then shows or hides buttons by device, edition and game state,
 * writes the coin count and may bring up the rating request. Meanwhile OnFrame asks the game
 * service now and then whether it is ready, and changes the login message once when it is. The
 * click handlers keep no state and pass the press on to PlatformManager, GameServicesManager or
 * UIManager.
 */
#include "ui/menu/UIMainMenu.h"

#include "core/C.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/data/Type.h"
#include "services/GameServicesManager.h"
#include "services/PlatformManager.h"
#include "services/UIRatingRequestPopup.h"
#include "ui/UIManager.h"

namespace tarvock {
namespace {

// Counted on the RealNow clock; it keeps OnFrame from asking the service on every frame.
constexpr double kSecondsBetweenLoginChecks = 3;

std::string_view ServiceName() {
    // Every platform but Android gets the second name, so callers use this only after they have
    // made sure the device is mobile.
    return Engine::Get().GetDevice().platform == Platform::Android ? "Google Play" : "Game Center";
}

bool ShowsLoginStatus() {
    return Utils::IsMobileDevice() && !PlatformManager::Me->IsFreeAmazonVersion;
}

}  // namespace

// Click handlers are registered by string, so renaming one in C++ alone leaves its registered name
// as it was.
void UIMainMenu::Describe(Type<UIMainMenu>& type) {
    type.Base<UIScreenBase>();
    type.Field("StandaloneExitButton", &UIMainMenu::StandaloneExitButton);
    type.Field("HomeMenuRedCircle", &UIMainMenu::HomeMenuRedCircle);
    type.Field("CoinCountText", &UIMainMenu::CoinCountText);
    type.Field("GetMoreCoins", &UIMainMenu::GetMoreCoins);
    type.Field("MorrowfenButton", &UIMainMenu::MorrowfenButton);
    type.Field("TwitterButton", &UIMainMenu::TwitterButton);
    type.Field("YoutubeButton", &UIMainMenu::YoutubeButton);
    type.Field("InstagramButton", &UIMainMenu::InstagramButton);
    type.Field("MessageText", &UIMainMenu::MessageText);
    type.Operation("Initialize", &UIMainMenu::Initialize);
    type.Operation("RefreshCoins", &UIMainMenu::RefreshCoins);
    type.Operation("OnStandaloneExitButtonClicked", &UIMainMenu::OnStandaloneExitButtonClicked);
    type.Operation("OnPrivacyPolicyClicked", &UIMainMenu::OnPrivacyPolicyClicked);
    type.Operation("OnTwitterButtonClicked", &UIMainMenu::OnTwitterButtonClicked);
    type.Operation("OnYouTubeButtonClicked", &UIMainMenu::OnYouTubeButtonClicked);
    type.Operation("OnInstagramButtonClicked", &UIMainMenu::OnInstagramButtonClicked);
    type.Operation("OnRateButtonClicked", &UIMainMenu::OnRateButtonClicked);
    type.Operation("OnMorrowfenButtonClicked", &UIMainMenu::OnMorrowfenButtonClicked);
    type.Operation("OnGooglePlayButtonClicked", &UIMainMenu::OnGooglePlayButtonClicked);
    type.Operation("OnGooglePlayAchievementsButtonClicked", &UIMainMenu::OnGooglePlayAchievementsButtonClicked);
}

void UIMainMenu::Initialize() {
    // Has to come first, as the steps below skip a widget whose reference is still null.
    FindMissingReferences();
    InitMorrowfenButton();
    InitSocialButtons();
    const PlatformManager& platform = *PlatformManager::Me;
    SetActiveIfPresent(Utils::FindChildObjectSingleDepth(&Owner(), "RateButton"), platform.ShouldShowRateButton());
    SetActiveIfPresent(GetMoreCoins, platform.IsFreeVersion);
    // The parent is switched rather than the label, so whatever else sits under it goes with the
    // count.
    if (CoinCountText && CoinCountText->Owner().Parent())
        CoinCountText->Owner().Parent()->SetActive(platform.IsFreeVersion);
    SetActiveIfPresent(HomeMenuRedCircle, false);
    RefreshCoins();
    if (MessageText) MessageText->Owner().SetActive(ShowsLoginStatus());
    SetActiveIfPresent(Utils::FindChildObjectSingleDepth(&Owner(), "AchievementsButton"), Utils::IsMobileDevice());
    SetActiveIfPresent(StandaloneExitButton, platform.IsStandaloneVersion);
    ShowRatingRequestIfDue();
}

// A reference that is already set is kept. One that is not found stays null and is looked for
// again the next time the menu is entered.
void UIMainMenu::FindMissingReferences() {
    const auto findDirect = [this](Ref<SceneObject>& field, std::string_view name) {
        if (!field) field = Utils::FindChildObjectSingleDepth(&Owner(), name);
    };
    findDirect(TwitterButton, "TwitterButton");
    findDirect(YoutubeButton, "YoutubeButton");
    findDirect(InstagramButton, "InstagramButton");
    if (!HomeMenuRedCircle) HomeMenuRedCircle = GetChildObject("HomeMenuRedCircle");
    if (!CoinCountText) CoinCountText = Utils::FindChildComponent<Label>(&Owner(), "CoinCountText");
    if (!MessageText) {
        MessageText = Utils::FindChildComponent<Label>(&Owner(), "MessageText");
        // Written only when the label is first looked up. On a later visit the field is set, so
        // the "Logged in" text, which OnFrame writes just once, is not overwritten.
        if (MessageText)
            MessageText->text = ShowsLoginStatus() ? fmt::format("Not logged in to {}.", ServiceName()) : "";
    }
    if (!GetMoreCoins) GetMoreCoins = GetChildObject("GetMoreCoins");
}

void UIMainMenu::InitMorrowfenButton() {
    // OnRemoteSettingsChanged calls this method too, and that need not wait for Initialize, so the
    // button is looked up here and not in FindMissingReferences.
    if (!MorrowfenButton) MorrowfenButton = GetChildObject("MorrowfenButton");
    if (!MorrowfenButton) return;
    const PlatformManager& platform = *PlatformManager::Me;
    // Both parts can change while the game runs, so the answer is worked out again on each call.
    // The button shows only if it is switched on, this is not the first launch and the edition is
    // the free one.
    const bool offered = platform.showMorrowfenButton && !GameManager::Me->IsFirstLaunch();
    MorrowfenButton->SetActive(offered && platform.IsFreeVersion);
}

void UIMainMenu::InitSocialButtons() const {
    for (const Ref<SceneObject>& button : {TwitterButton, YoutubeButton, InstagramButton}) {
        SetActiveIfPresent(button, Utils::IsMobileDevice());
    }
}

void UIMainMenu::RefreshCoins() const {
    // Without a GameManager the count reads 0.
    if (CoinCountText) CoinCountText->text = fmt::format("{}", GameManager::Me ? GameManager::Me->NumCoins() : 0);
}

bool UIMainMenu::ShouldShowAchievementButton() {
    return Utils::IsMobileDevice();
}

bool UIMainMenu::ShouldShowSocialButtons() {
    return Utils::IsMobileDevice();
}

void UIMainMenu::ShowRatingRequestIfDue() const {
    if (!Utils::IsMobileDevice()) return;
    const GameManager& game = *GameManager::Me;
    const PlatformManager& platform = *PlatformManager::Me;
    // The level after the minimum must be open: with a minimum of 5, the request waits until level
    // 6 of world 1 is unlocked.
    if (!game.IsLevelUnlocked(1, platform.ratingPopupMinLevel + 1)) return;
    // One click on the rating button or one earlier showing is enough to stop the request. Both
    // flags are only read here.
    if (game.HasClickedRateGameButtonFromCustomRatingPopup() || platform.HasShownRatingPopup) return;
    if (!UIManager::Me) return;
    UIManager::Me->ShowPopup(C::UI_POPUP_RATINGREQUEST, false);
    UIRatingRequestPopup::Me->Initialize();
}

void UIMainMenu::OnFrame() {
    // After the first success the flag ends the checks for as long as this object lives, even when
    // the menu is entered again.
    if (isLoggedInMessageSet || Time::RealNow() < nextLoginCheckTime || PlatformManager::Me->IsFreeAmazonVersion)
        return;
    // The next time is set before the service is asked, so a failed check waits as well: one made
    // at second 10 is followed by another at 13 or later. The starting value of 0 lets the first
    // check through at once.
    nextLoginCheckTime = Time::RealNow() + kSecondsBetweenLoginChecks;
    if (!GameServicesManager::Me || !GameServicesManager::Me->IsInitialized()) return;
    // Set even where there is no label or the device is not mobile, since there is then nothing
    // more to wait for.
    isLoggedInMessageSet = true;
    if (Utils::IsMobileDevice() && MessageText) MessageText->text = fmt::format("Logged in to {}.", ServiceName());
}

void UIMainMenu::OnStandaloneExitButtonClicked() const {
    // Nothing quits yet: the popup's OnQuitClicked makes the request, and its cancel button just
    // hides it.
    UIManager::Me->ShowPopup(C::UI_POPUP_STANDALONE_QUIT_POPUP, false);
}

void UIMainMenu::OnPrivacyPolicyClicked() const {
    PlatformManager::Me->OpenPrivacyPage();
}

void UIMainMenu::OnTwitterButtonClicked() const {
    PlatformManager::Me->OpenTwitterPage();
}

void UIMainMenu::OnYouTubeButtonClicked() const {
    PlatformManager::Me->OpenYoutubePage();
}

void UIMainMenu::OnInstagramButtonClicked() const {
    PlatformManager::Me->OpenInstagramPage();
}

void UIMainMenu::OnRateButtonClicked() const {
    PlatformManager::Me->OpenRatingPage();
}

void UIMainMenu::OnMorrowfenButtonClicked() const {
    PlatformManager::Me->OpenMorrowfenPage();
}

void UIMainMenu::OnGooglePlayButtonClicked() const {
    // Without a game service the press does nothing.
    if (GameServicesManager::Me) GameServicesManager::Me->ShowGooglePlayUI();
}

void UIMainMenu::OnGooglePlayAchievementsButtonClicked() const {
    if (GameServicesManager::Me) GameServicesManager::Me->ShowAchievementsUI();
}

void UIStandaloneQuitPopup::Describe(Type<UIStandaloneQuitPopup>& type) {
    type.Base<UIScreenBase>();
    type.Operation("OnCancelClicked", &UIStandaloneQuitPopup::OnCancelClicked);
    type.Operation("OnQuitClicked", &UIStandaloneQuitPopup::OnQuitClicked);
}

void UIStandaloneQuitPopup::OnQuitClicked() const {
    Engine::Get().RequestQuit();
}

}  // namespace tarvock
