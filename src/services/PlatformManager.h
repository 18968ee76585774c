#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "services/RemoteValues.h"
#include "services/RewardHandler.h"

namespace tarvock {

/// Knows the edition and the remote settings, and carries adverts, rating and links.
class PlatformManager final : public Component, public RemoteValues, private AdService::Listener {
public:
    static inline Ref<PlatformManager> Me;

    bool IsStandaloneVersion = false;
    bool IsStandaloneOSXVersion = false;
    bool IsFreeVersion = false;
    /// The free edition of the second store, which has no adverts and no game services.
    bool IsFreeAmazonVersion = false;
    bool IsPaidEdition = false;
    bool EmulateMobileDeviceOnEditor = true;
    bool EmulateTabletInEditorForIpadDimensions2732_2048 = true;
    /// Ask the ad network before the engine's advert service.
    bool UseGoogleAds = true;
    bool HasShownRatingPopup = false;
    int NumAdsWatchedFromShopInARow = 0;

    static void Describe(Type<PlatformManager>& type);

    /// A phone or a tablet, or the editor pretending to be one.
    static bool IsMobileDevice();
    static bool EmulateMobileDeviceInEditor();

    bool IsAdsAvailable() const;
    int GetAdGameLaunchTimeInMins() const;
    /// Asks for an interstitial at the moment of the flow that `tag` names.
    void ShowAd(const std::string& tag);
    /// When no advert can be had, the handler is never called.
    void ShowRewardedAd(RewardHandler handler);
    /// Whether a rewarded advert asked for now goes unshown, with its reward given: in the tutorial at the first
    /// launch, unless the remote settings want adverts there. Tells the player so on the banner.
    bool SkipsRewardedAdInTutorial() const;
    /// The flow says where a banner would belong, but neither source has any.
    void ShowBanner(bool /*show*/) {}
    void SetAdThrottleTime();
    void SetAdThrottleTimeFor30Secs();
    /// Pays one reward of coins, for an advert or a follow: the coins, a forced save and a word to the player.
    /// Returns the coins paid.
    int PayRewardCoins();
    /// Pays a finished coin-doubler advert as a reward, and gives adverts a 30 s rest. Returns the coins paid.
    int PayCoinDoubler();

    bool ShouldShowRateButton() const;
    /// Asks for the system's own rating dialog, and returns whether it could.
    bool ShowRatingPopup();
    bool IsRatingDisabled() const;
    void OpenRatingPage();
    void OpenRatingPageDirectly();

    void OpenMorrowfenPage();
    void OpenTwitterPage();
    void OpenYoutubePage();
    void OpenYoutubeButtonClicked() { OpenYoutubePage(); }
    void OpenInstagramPage();
    void OpenDiscordButtonClicked();
    void OpenPrivacyPage();
    static const std::string& WebsiteAddress();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void CheckVersions();
    void HandleRemoteUpdate();
    void OnRemoteSettingsChanged();

    void StartAdService();
    void BeginLaunchWait();
    void ThrottleAfterAd();
    Routine ShowAdRoutine(std::string tag);
    Routine ShowRewardedAdRoutine(RewardHandler handler);
    Routine WaitForAd(std::function<bool()> isReady) const;
    void OnAdServiceFinish(std::string_view placement, AdShowResult result) override;

    std::string applicationId;
    bool isAdServiceStarted = false;
    bool remoteSettingsChangedOnce = false;
    /// In real time. Only felt while throttling is on.
    double nextAdShowTime = 0;
    RoutineHandle showAdRoutine;
    RoutineHandle showRewardedAdRoutine;
    RewardHandler rewardedAdCallback;
};

}  // namespace tarvock
