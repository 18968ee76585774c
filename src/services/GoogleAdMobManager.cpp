/*
 * Loads adverts from the ad network, shows them and loads the next ones. Each kind has a slot and
 * a loading flag: a load sets the flag, and the Loaded or FailedToLoad event clears it. A closed
 * advert starts the next load at once, while OnFrame looks in at intervals and fills any slot that
 * is neither ready nor loading. A reward reaches the caller through the stored handler when the
 * network reports it as earned.
 */
#include "services/GoogleAdMobManager.h"

#include "core/GameManager.h"
#include "core/SettingsManager.h"
#include "engine/data/Type.h"
#include "engine/providers/Providers.h"

namespace tarvock {
namespace {

using Event = NetworkAdvert::Event;

constexpr double kTimeBetweenReloads = 10;

}  // namespace

void GoogleAdMobManager::Describe(Type<GoogleAdMobManager>& type) {
    type.Field("TestMode", &GoogleAdMobManager::TestMode);
}

void GoogleAdMobManager::OnCreate() {
    Me = this;
    if (TestMode) LogError("WARNING: Google AdMob test mode is on!");
}

void GoogleAdMobManager::OnFrame() {
    if (Time::Now() <= nextLoadAdTime) return;
    // Limits the check to once in 10 seconds: one made at 12.0 lets the next happen after 22.0. A
    // failed load is thus retried at the next check, not on the next frame.
    nextLoadAdTime = Time::Now() + kTimeBetweenReloads;
    if (!isLoadingInterstitial && !IsInterstitialAdReady()) LoadInterstitial();
    if (!isLoadingRewarded && !IsRewardedAdReady()) LoadRewardedAd();
}

void GoogleAdMobManager::LoadInterstitial() {
    // Set before Load, so that an event raised during the call can still clear it. Set afterwards,
    // the flag would stay on and OnFrame would stop reloading.
    isLoadingInterstitial = true;
    interstitial = Use<Providers>().adNetwork->Load(AdvertKind::Interstitial,
                                                    TestMode ? "test/interstitial" : "tarvock/interstitial",
                                                    [this](Event event) { OnInterstitialEvent(event); });
}

void GoogleAdMobManager::LoadRewardedAd() {
    isLoadingRewarded = true;
    rewardedAd = Use<Providers>().adNetwork->Load(AdvertKind::Rewarded, TestMode ? "test/rewarded" : "tarvock/rewarded",
                                                  [this](Event event) { OnRewardedEvent(event); });
}

void GoogleAdMobManager::ShowInterstitial() {
    if (IsInterstitialAdReady()) interstitial->Show();
}

void GoogleAdMobManager::ShowRewardedAd(RewardHandler handler) {
    // Stored before Show, because the reward event calls whatever handler is held at that moment.
    rewardedAdCallback = std::move(handler);
    if (!IsRewardedAdReady()) return;
    // Empties the slot, so the shown advert no longer counts as ready and OnFrame may already load
    // its successor.
    shownRewardedAd = std::move(rewardedAd);
    shownRewardedAd->Show();
}

void GoogleAdMobManager::ToggleTestMode() {
    TestMode = !TestMode;
    SettingsManager::Me->DebugMessagesOn = true;
    // Loads without looking at the flags, so adverts of the previous mode are replaced now instead
    // of being shown first.
    LoadInterstitial();
    LoadRewardedAd();
    GameManager::ShowDebugMessage(fmt::format("Google Ad Test Mode Enabled: {}", TestMode ? "True" : "False"));
}

void GoogleAdMobManager::OnInterstitialEvent(Event event) {
    if (event == Event::Loaded || event == Event::FailedToLoad) {
        isLoadingInterstitial = false;
        GameManager::ShowDebugMessage(event == Event::Loaded ? "Loaded interstitial" : "Failed to load interstitial");
    } else if (event == Event::Closed) {
        LoadInterstitial();
    }
}

void GoogleAdMobManager::OnRewardedEvent(Event event) {
    switch (event) {
        case Event::Loaded:
        case Event::FailedToLoad:
            isLoadingRewarded = false;
            GameManager::ShowDebugMessage(event == Event::Loaded ? "Loaded rewarded ad" : "Failed to load rewarded ad");
            break;
        case Event::FailedToShow:
            GameManager::ShowDebugMessage("Failed to show rewarded ad");
            break;
        case Event::RewardEarned:
            // A copy, because the handler may ask for another advert and so replace itself.
            RewardHandler{rewardedAdCallback}(AdShowResult::Finished);
            break;
        case Event::Closed:
            LoadRewardedAd();
            break;
    }
}

}  // namespace tarvock
