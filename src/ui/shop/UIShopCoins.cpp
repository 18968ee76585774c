/*
 * Decides which coin-earning buttons are visible and pays for adverts and follows. An advert pays
 * from its callback, and after a set number of finished ones starts a wait that the next click
 * checks. A follow is recorded first, then its page opens, and a routine pays a few seconds later.
 * Both routes end in PayRewardCoins followed by RefreshPlayerCoins, so the label shows the new
 * balance.
 */
#include "core/GameManager.h"
#include "core/save/SaveGameManager.h"
#include "engine/scene/Engine.h"
#include "services/PlatformManager.h"
#include "ui/shop/UIShop.h"

namespace tarvock {
namespace {

/// However long the remote setting asks for.
constexpr int kLongestAdCooldownSeconds = 500;
constexpr double kRealSecondsBeforeFollowReward = 3;

bool IsMobile() {
    return PlatformManager::IsMobileDevice();
}

}  // namespace

void UIShop::ShowCoinButtons() const {
    const PlatformManager& platform = *PlatformManager::Me;
    const GameManager& game = *GameManager::Me;
    const bool gate = ShouldShowCoinButtons();
    // With order 1 YouTube waits until the Twitter coins are claimed, with 2 Twitter waits for
    // YouTube, and with other values neither waits. On a phone with order 1, both buttons enabled
    // and nothing claimed, only Twitter shows of the two. The gate applies just to the waiting
    // button and to Instagram, which needs one of the two claimed.
    const int order = platform.showTwitterYoutubeButtonOrder;
    const bool hasTwitter = game.HasGotCoinsForTwitter();
    const bool hasYoutube = game.HasGotCoinsForYoutube();

    SetActiveIfPresent(RateGameButton, IsMobile() && platform.ShouldShowRateButton());
    const bool twitter = platform.showTwitterSubscribeCoinsButton && !hasTwitter && IsMobile();
    SetActiveIfPresent(TwitterSubscribeButton, order == 2 ? twitter && gate && hasYoutube : twitter);
    const bool youtube = platform.showYoutubeSubscribeCoinsButton && !hasYoutube && IsMobile();
    SetActiveIfPresent(YoutubeSubscribeButton, order == 1 ? youtube && gate && hasTwitter : youtube);
    SetActiveIfPresent(InstagramSubscribeButton, platform.showInstagramSubscribeCoinsButton &&
                                                     !game.HasGotCoinsForInstagram() && IsMobile() && gate &&
                                                     (hasYoutube || hasTwitter));
}

bool UIShop::ShouldShowCoinButtons() {
    return Engine::Get().GetDevice().platform != Platform::IPhone || PlatformManager::Me->showCoinButtonsiOS;
}

void UIShop::WatchAdForCoinsButtonClicked() {
    const int cooldown = PlatformManager::Me->secondsToWaitBeforeShopWatchAdButtonAvailable;
    const Ticks now = UtcTicksNow();
    const Ticks availableAt = GameManager::Me->NextShopWatchAdAvailableTime();
    // A cooldown of 0 or less lifts the wait at once, even if a time stored earlier still lies
    // ahead.
    if (cooldown > 0 && now < availableAt) {
        const auto seconds = (availableAt - now) / kTicksPerSecond;
        return GameManager::ShowGlobalMessage(fmt::format("Next ad available after {} seconds.", seconds));
    }
    PlatformManager::Me->ShowRewardedAd(
        {this, "AdWatchedForCoins", [this](AdShowResult result) { AdWatchedForCoins(result); }});
}

void UIShop::AdWatchedForCoins(AdShowResult result) const {
    if (result != AdShowResult::Finished) return;
    PlatformManager& platform = *PlatformManager::Me;
    // Paid before the cooldown is worked out, so the early returns below cannot skip the reward.
    platform.PayRewardCoins();
    RefreshPlayerCoins();

    const int cooldown = platform.secondsToWaitBeforeShopWatchAdButtonAvailable;
    const int adsInARow = platform.numAdsWatchedBeforeShopWatchAdButtonTimerStarts;
    if (cooldown <= 0 || adsInARow <= 0) return;
    // With 3 adverts in a row, the first two stop here at counts 1 and 2; the third resets the
    // count and starts the wait. A cooldown of 60 then lasts 60 seconds, while 900 is cut to 500.
    if (++platform.NumAdsWatchedFromShopInARow < adsInARow) return;
    platform.NumAdsWatchedFromShopInARow = 0;
    const Ticks wait = std::min(cooldown, kLongestAdCooldownSeconds) * kTicksPerSecond;
    GameManager::Me->SetNextShopWatchAdAvailableTime(UtcTicksNow() + wait);
    SaveGameManager::Me->Save();
}

void UIShop::RateGameForCoinsButtonClicked() {
    PlatformManager::Me->OpenRatingPage();
}

void UIShop::TwitterSubscribeButtonClicked() {
    FollowForCoins(
        *TwitterSubscribeButton, [] { GameManager::Me->SetSubscribedToTwitterForCoins(); },
        [] { PlatformManager::Me->OpenTwitterPage(); });
}

void UIShop::YoutubeSubscribeButtonClicked() {
    FollowForCoins(
        *YoutubeSubscribeButton, [] { GameManager::Me->SetSubscribedToYoutubeForCoins(); },
        [] { PlatformManager::Me->OpenYoutubePage(); });
}

void UIShop::InstagramSubscribeButtonClicked() {
    FollowForCoins(
        *InstagramSubscribeButton, [] { GameManager::Me->SetSubscribedToInstagramForCoins(); },
        [] { PlatformManager::Me->OpenInstagramPage(); });
}

void UIShop::FollowForCoins(Button& button, void (*remember)(), void (*openPage)()) {
    // Recorded and hidden before the page opens, so the button cannot be pressed for a second
    // reward while the first is pending.
    remember();
    button.Owner().SetActive(false);
    openPage();
    // The flag is stored already, so the reward must come even if the shop is left in the meantime: it waits on the
    // game manager, which is never switched off.
    GameManager::Me->StartRoutine(GiveRewardCoins());
}

// The routine uses this object again after the wait, so the shop must still exist by then, though
// it may be hidden.
Routine UIShop::GiveRewardCoins() const {
    co_await RealSeconds(kRealSecondsBeforeFollowReward);
    PlatformManager::Me->PayRewardCoins();
    RefreshPlayerCoins();
}

}  // namespace tarvock
