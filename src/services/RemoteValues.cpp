/*
 * Overwrites the tunable defaults with what the remote settings hold. Two tables pair remote keys
 * with the members that they fill, one for switches and one for numbers, and `ReadFrom` walks
 * both. A member's present value goes in as the fallback, so the object must hold usable values
 * before the read, and a second read builds on the first. The rating level is checked last, once
 * the numbers are in.
 */
#include "services/RemoteValues.h"

#include "engine/base/Log.h"
#include "engine/providers/RemoteSettings.h"

namespace tarvock {
namespace {

// One row of a table. The member pointer names a field without needing an object, so the tables
// can be constants, and `T` keeps a switch out of the table of numbers.
template <class T>
struct Setting {
    std::string_view key;
    T RemoteValues::*field;
};

// A new switch needs a field in `RemoteValues` and a row here; without the row it keeps its
// default whatever the remote settings say. A field can't be derived from its key:
// "prop_should_use_native_rating_dialog" fills `shouldUseRatingDialog`.
constexpr Setting<bool> kSwitches[] = {
    {"prop_is_ads_enabled", &RemoteValues::isAdsEnabled},
    {"prop_is_ad_throttling_enabled", &RemoteValues::isAdThrottlingEnabled},
    {"prop_does_rewarded_ad_throttle_normal_ads", &RemoteValues::doesRewardedAdThrottleNormalAds},
    {"prop_show_ads_in_first_launch_tutorial", &RemoteValues::showAdsInFirstLaunchTutorial},
    {"prop_show_ads_before_level", &RemoteValues::showAdsBeforeLevel},
    {"prop_show_banner_ad_level_end", &RemoteValues::showBannerAdAtLevelEnd},
    {"prop_show_ads_after_completing_level", &RemoteValues::showAdsAfterCompletingLevel},
    {"prop_show_forced_ads_ios", &RemoteValues::showForcedAdsiOS},
    {"prop_show_ads_after_first_level", &RemoteValues::showAdsAfterFirstLevel},
    {"prop_show_ads_after_player_death", &RemoteValues::showAdsAfterPlayerDeath},
    {"prop_show_ads_after_player_death_ios", &RemoteValues::showAdsAfterPlayerDeathiOS},
    {"prop_show_ads_after_player_death_even_if_lives_remaining", &RemoteValues::showAdsEvenIfLivesRemaining},
    {"prop_show_ads_after_player_death_even_if_lives_remaining_ios", &RemoteValues::showAdsEvenIfLivesRemainingiOS},
    {"prop_should_use_backup_upload", &RemoteValues::shouldUseBackupUpload},
    {"prop_should_unload_unused_assets", &RemoteValues::shouldUnloadUnusedAssets},
    {"prop_should_flatten_level_objects", &RemoteValues::shouldFlattenLevelObjects},
    {"prop_should_use_native_rating_dialog", &RemoteValues::shouldUseRatingDialog},
    {"prop_show_coin_buttons_in_shop_ios", &RemoteValues::showCoinButtonsiOS},
    {"prop_show_morrowfen_button", &RemoteValues::showMorrowfenButton},
    {"prop_show_rate_game_for_coins_button_android", &RemoteValues::showRateGameForCoinsButtonAndroid},
    {"prop_show_subscribe_twitter_coins_button", &RemoteValues::showTwitterSubscribeCoinsButton},
    {"prop_show_subscribe_youtube_coins_button", &RemoteValues::showYoutubeSubscribeCoinsButton},
    {"prop_show_subscribe_instagram_coins_button", &RemoteValues::showInstagramSubscribeCoinsButton},
    {"prop_show_dash_control_button", &RemoteValues::showDashControlButton},
};

// Numbers are stored without conversion, so the remote value must be in the unit that the key
// names, seconds for some and minutes for others.
constexpr Setting<int> kNumbers[] = {
    {"prop_num_secs_to_wait_for_ad_to_load", &RemoteValues::numSecsToWaitForAdToLoad},
    {"prop_num_player_deaths_before_showing_ads", &RemoteValues::numPlayerDeathsPerLevelBeforeForcedAds},
    {"prop_num_player_deaths_before_showing_ads_ios", &RemoteValues::numPlayerDeathsPerLevelBeforeForcedAdsiOS},
    {"prop_show_ads_throttling_time_in_secs", &RemoteValues::AdThrottlingTimeInSecs},
    {"prop_show_ads_throttling_time_in_secs_ios", &RemoteValues::AdThrottlingTimeInSecsiOS},
    {"prop_show_ads_game_launch_time_to_wait_time_in_mins", &RemoteValues::AdGameLaunchTimeInMins},
    {"prop_show_ads_game_launch_time_to_wait_time_in_mins_ios", &RemoteValues::AdGameLaunchTimeInMinsiOS},
    {"prop_show_rating_popup_min_level", &RemoteValues::ratingPopupMinLevel},
    {"prop_show_twitter_youtube_button_order", &RemoteValues::showTwitterYoutubeButtonOrder},
    {"prop_seconds_to_wait_before_watch_ad_button_available",
     &RemoteValues::secondsToWaitBeforeShopWatchAdButtonAvailable},
    {"prop_num_ads_to_watch_before_watch_ad_button_timer_starts",
     &RemoteValues::numAdsWatchedBeforeShopWatchAdButtonTimerStarts},
    {"prop_shop_watch_ad_coins_amount", &RemoteValues::shopWatchAdCoinsAmount},
};

}  // namespace

void RemoteValues::ReadFrom(const RemoteSettings& remote) {
    // The field is read as the fallback and then assigned: with no remote value, `isAdsEnabled`
    // passes in true and gets true back.
    for (const auto& [key, field] : kSwitches) this->*field = remote.GetBool(key, this->*field);
    for (const auto& [key, field] : kNumbers) this->*field = remote.GetInt(key, this->*field);

    // Level numbers are divided by it.
    if (ratingPopupMinLevel < 1) {
        // Logged before the reset, while the field still holds the rejected number.
        LogWarning("The remote rating level {} is below 1, and counts as the default", ratingPopupMinLevel);
        // A fresh object supplies the default, so that number is written only in the header. A
        // remote 0 or -4 becomes 3, while 1 passes.
        ratingPopupMinLevel = RemoteValues{}.ratingPopupMinLevel;
    }
}

}  // namespace tarvock
