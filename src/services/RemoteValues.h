/*
 * Holds one plain value per remote setting, each with its default beside it. A newly made object
 * is therefore complete at once, and `ReadFrom` later replaces the values for which it finds a
 * remote one. Code that needs an untouched default can build a `RemoteValues{}` and read the
 * member.
 */
#pragma once

namespace tarvock {

// A forward declaration is enough, as the class is taken here only by reference.
class RemoteSettings;

/// What the maker can tune after release, with the values that hold until the remote settings arrive.
struct RemoteValues {
    bool isAdsEnabled = true;
    bool isAdThrottlingEnabled = false;
    bool doesRewardedAdThrottleNormalAds = false;
    int numSecsToWaitForAdToLoad = 2;
    bool showAdsInFirstLaunchTutorial = true;
    bool showAdsBeforeLevel = false;
    bool showBannerAdAtLevelEnd = false;
    bool showAdsAfterCompletingLevel = true;
    bool showForcedAdsiOS = true;
    bool showAdsAfterFirstLevel = true;
    bool showAdsAfterPlayerDeath = true;
    // An `iOS` twin has a key of its own: turning off `showAdsAfterPlayerDeath` remotely leaves
    // this one as it was.
    bool showAdsAfterPlayerDeathiOS = true;
    bool showAdsEvenIfLivesRemaining = true;
    int numPlayerDeathsPerLevelBeforeForcedAds = 2;
    bool showAdsEvenIfLivesRemainingiOS = true;
    int numPlayerDeathsPerLevelBeforeForcedAdsiOS = 2;
    int AdThrottlingTimeInSecs = 2;
    int AdThrottlingTimeInSecsiOS = 2;
    int AdGameLaunchTimeInMins = 3;
    int AdGameLaunchTimeInMinsiOS = 3;
    bool shouldUseBackupUpload = true;
    bool shouldUnloadUnusedAssets = true;
    bool shouldFlattenLevelObjects = true;
    bool shouldUseRatingDialog = true;
    // Must stay at 1 or more, since it serves as a divisor; `ReadFrom` restores this default when
    // the remote value is lower.
    int ratingPopupMinLevel = 3;
    bool showCoinButtonsiOS = false;
    bool showMorrowfenButton = false;
    bool showRateGameForCoinsButtonAndroid = false;
    bool showTwitterSubscribeCoinsButton = true;
    bool showYoutubeSubscribeCoinsButton = true;
    bool showInstagramSubscribeCoinsButton = true;
    int showTwitterYoutubeButtonOrder = 0;
    bool showDashControlButton = true;
    int secondsToWaitBeforeShopWatchAdButtonAvailable = 0;
    int numAdsWatchedBeforeShopWatchAdButtonTimerStarts = 0;
    int shopWatchAdCoinsAmount = 200;

    /// A key that is absent or of the wrong type keeps its value.
    void ReadFrom(const RemoteSettings& remote);
};

}  // namespace tarvock
