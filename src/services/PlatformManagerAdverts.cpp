/*
 * Chooses a source for each advert, shows it and spaces adverts out over time. ShowAd and
 * ShowRewardedAd start routines that try the ad network first, if it is enabled, and fall back on
 * the engine's advert service when nothing is ready in time. A shown advert is reported to
 * analytics and may then move nextAdShowTime, which ShowAd compares with the real time. Rewards
 * from the service come back through OnAdServiceFinish, those from the network through
 * GoogleAdMobManager.
 */
#include "core/GameManager.h"
#include "core/Utils.h"
#include "core/save/SaveGameManager.h"
#include "engine/providers/Providers.h"
#include "services/GoogleAdMobManager.h"
#include "services/PlatformManager.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {
namespace {

constexpr double kSecondsPerMinute = 60;
constexpr double kWaitAfterAd = 150;
constexpr double kWaitAfterCoinDoubler = 30;
constexpr double kPollTime = 0.5;

constexpr std::string_view kAndroidGameId = "tarvock-android";
constexpr std::string_view kOtherGameId = "tarvock-other";

// What analytics calls the two sources.
constexpr const char* kNetworkSource = "googleads";
constexpr const char* kServiceSource = "engineads";

AdService& EngineAds() {
    return *Use<Providers>().adService;
}

void ReportRewardedAd(const RewardHandler& handler, const char* source) {
    SendAnalyticsEvent("adShown-rewarded");
    SendAnalyticsEvent("adShown-rewarded-with-callinfo", {{"Calling Method", handler.name}, {"Source", source}});
}

}  // namespace

void PlatformManager::StartAdService() {
    const bool isAndroid = Engine::Get().GetDevice().platform == Platform::Android;
    // Set before Start, so that nothing the service reports while starting is missed.
    EngineAds().SetListener(this);
    EngineAds().Start(isAndroid ? kAndroidGameId : kOtherGameId, Engine::Get().IsEditor());
    isAdServiceStarted = true;
}

bool PlatformManager::IsAdsAvailable() const {
    // The Amazon edition is also marked as free, so it has to be excluded by name.
    return isAdServiceStarted && isAdsEnabled && IsMobileDevice() && IsFreeVersion && !IsFreeAmazonVersion;
}

int PlatformManager::GetAdGameLaunchTimeInMins() const {
    return Engine::Get().GetDevice().platform == Platform::IPhone ? AdGameLaunchTimeInMinsiOS : AdGameLaunchTimeInMins;
}

void PlatformManager::BeginLaunchWait() {
    // With a launch time of 3 minutes, the first interstitial is held back for 180 seconds from
    // this call.
    nextAdShowTime = Time::RealNow() + GetAdGameLaunchTimeInMins() * kSecondsPerMinute;
}

void PlatformManager::SetAdThrottleTime() {
    nextAdShowTime = Time::RealNow() + kWaitAfterAd;
}

void PlatformManager::SetAdThrottleTimeFor30Secs() {
    // Overwrites the time instead of extending it, so a longer wait is cut short: at 1000 with the
    // next advert due at 1100, it becomes due at 1030.
    nextAdShowTime = Time::RealNow() + kWaitAfterCoinDoubler;
}

int PlatformManager::PayRewardCoins() {
    GameManager& game = *GameManager::Me;
    // Read once, so that the coins paid, announced and returned are the same number.
    const int reward = shopWatchAdCoinsAmount;
    game.SetNumCoins(game.NumCoins() + reward);
    // Saved after the coins are added, so the forced save already contains them.
    SaveGameManager::Me->Save(true);
    GameManager::ShowGlobalMessage(fmt::format("Received {} coins.", reward));
    return reward;
}

int PlatformManager::PayCoinDoubler() {
    SetAdThrottleTimeFor30Secs();
    return PayRewardCoins();
}

void PlatformManager::ThrottleAfterAd() {
    if (!isAdThrottlingEnabled) return;
    SetAdThrottleTime();
    LogError("AD - Next Ad show time set. Now: {:.1f}, next: {:.1f}", Time::RealNow(), nextAdShowTime);
}

void PlatformManager::ShowAd(const std::string& tag) {
    if (!isAdsEnabled) return;
    // With throttling switched off, nextAdShowTime may still be set but holds nothing back.
    if (isAdThrottlingEnabled && Time::RealNow() < nextAdShowTime) {
        return LogError("AD - Next Ad show time not reached. Now: {:.1f}, next: {:.1f}", Time::RealNow(),
                        nextAdShowTime);
    }
    RestartRoutine(showAdRoutine, ShowAdRoutine(tag));
}

bool PlatformManager::SkipsRewardedAdInTutorial() const {
    if (showAdsInFirstLaunchTutorial || !Utils::IsTutorialLevel() || !GameManager::Me->IsFirstLaunch()) return false;
    // Although const, this puts a message on screen, so ask once per advert and keep the answer.
    if (UIGameHUD::Me) UIGameHUD::Me->ShowMessageText("Ad skipped in tutorial", UIGameHUD::kMessageSeconds);
    return true;
}

void PlatformManager::ShowRewardedAd(RewardHandler handler) {
    RestartRoutine(showRewardedAdRoutine, ShowRewardedAdRoutine(std::move(handler)));
}

Routine PlatformManager::WaitForAd(std::function<bool()> isReady) const {
    // Ready adverts cause no wait at all. The limit is rounded up to whole polls: a limit of 1.2
    // allows three waits of 0.5, so 1.5 seconds. The caller must ask again afterwards, since the
    // loop also ends when time runs out.
    for (double waited = 0; !isReady() && waited < numSecsToWaitForAdToLoad; waited += kPollTime) {
        co_await Seconds(kPollTime);
    }
}

// Takes the tag by value, because the routine is suspended while it waits and ShowAd's reference
// may no longer be valid when it resumes.
Routine PlatformManager::ShowAdRoutine(std::string tag) {
    const auto isNetworkReady = [] { return GoogleAdMobManager::Me->IsInterstitialAdReady(); };
    const auto isServiceReady = [] { return EngineAds().IsReady(AdService::kDefaultPlacement); };

    if (UseGoogleAds) {
        if (!isNetworkReady()) GoogleAdMobManager::Me->LoadInterstitial();
        co_await WaitForAd(isNetworkReady);
    }
    // Decided once and kept, because showing the advert changes what isNetworkReady returns, while
    // the analytics below still need the source.
    const bool fromNetwork = UseGoogleAds && isNetworkReady();
    if (fromNetwork) {
        GoogleAdMobManager::Me->ShowInterstitial();
    } else {
        co_await WaitForAd(isServiceReady);
        // Nothing was shown, so no event is sent and the next advert is not delayed.
        if (!isServiceReady()) co_return;
        EngineAds().Show(AdService::kDefaultPlacement);
    }
    SendAnalyticsEvent(fmt::format("adShown-{}-{}", tag, fromNetwork ? kNetworkSource : kServiceSource));
    ThrottleAfterAd();
}

Routine PlatformManager::ShowRewardedAdRoutine(RewardHandler handler) {
    const auto isNetworkReady = [] { return GoogleAdMobManager::Me->IsRewardedAdReady(); };
    const auto isServiceReady = [] { return EngineAds().IsReady(AdService::kRewardedPlacement); };

    if (UseGoogleAds) {
        if (!isNetworkReady()) GoogleAdMobManager::Me->LoadRewardedAd();
        co_await WaitForAd(isNetworkReady);
    }
    const bool fromNetwork = UseGoogleAds && isNetworkReady();
    if (fromNetwork) {
        GoogleAdMobManager::Me->ShowRewardedAd(handler);
    } else {
        co_await WaitForAd(isServiceReady);
        // An empty handler is turned away here, so OnAdServiceFinish does not get an empty one to
        // call from this path.
        if (!isServiceReady() || !handler) co_return;
        // Stored before Show, so it is in place however soon the service reports the end.
        rewardedAdCallback = handler;
        EngineAds().Show(AdService::kRewardedPlacement);
    }
    ReportRewardedAd(handler, fromNetwork ? kNetworkSource : kServiceSource);
    // Rewarded adverts ignore nextAdShowTime themselves, but with this setting they delay the next
    // interstitial.
    if (doesRewardedAdThrottleNormalAds) ThrottleAfterAd();
}

void PlatformManager::OnAdServiceFinish(std::string_view placement, AdShowResult result) {
    // The handler is taken out before it runs, so it can ask for another advert without its new
    // handler being wiped afterwards. Unlike the network's path, the result is passed on whatever
    // it is, so the handler has to check it. Other placements have no handler and are ignored.
    if (placement == AdService::kRewardedPlacement) std::exchange(rewardedAdCallback, {})(result);
}

}  // namespace tarvock
