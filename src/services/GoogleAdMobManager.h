#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "services/RewardHandler.h"

namespace tarvock {

/// Keeps one interstitial and one rewarded advert of the ad network loaded.
class GoogleAdMobManager final : public Component {
public:
    static inline Ref<GoogleAdMobManager> Me;

    /// Use the network's test units.
    bool TestMode = false;

    static void Describe(Type<GoogleAdMobManager>& type);

    bool IsInterstitialAdReady() const { return interstitial && interstitial->IsLoaded(); }
    bool IsRewardedAdReady() const { return rewardedAd && rewardedAd->IsLoaded(); }
    void LoadInterstitial();
    void LoadRewardedAd();
    void ShowInterstitial();
    /// The handler hears only of a reward: an advert that is closed early calls nothing.
    void ShowRewardedAd(RewardHandler handler);
    void ToggleTestMode();

private:
    void OnCreate() override;
    void OnStart() override { LoadInterstitial(); }
    void OnFrame() override;
    void OnInterstitialEvent(NetworkAdvert::Event event);
    void OnRewardedEvent(NetworkAdvert::Event event);

    std::unique_ptr<NetworkAdvert> interstitial;
    std::unique_ptr<NetworkAdvert> rewardedAd;
    /// Kept apart, so that a reload while it is on screen cannot lose its reward.
    std::unique_ptr<NetworkAdvert> shownRewardedAd;
    bool isLoadingInterstitial = false;
    bool isLoadingRewarded = false;
    double nextLoadAdTime = 0;
    RewardHandler rewardedAdCallback;
};

}  // namespace tarvock
