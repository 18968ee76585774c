/*
 * Asks for interstitials and rewarded adverts in the free edition on a phone and answers the
 * screen that opens, as a player would. Tests write remote or provider settings first and launch
 * afterwards, since the fixture itself does not launch. Watch waits for a screen and answers it;
 * results of rewarded adverts arrive through a callback in `results`. Real time and game time
 * differ here, because an advert stops the game's clock.
 */
#include "engine/providers/local/ProviderScreen.h"
#include "services/GoogleAdMobManager.h"
#include "support/ServicesTest.h"

namespace tarvock {
namespace {

class AdvertsTest : public ServicesTest {
protected:
    AdvertsTest() { UseFreeEditionOnAPhone(); }

    /// Waits for an advert and watches or skips it. Returns whether there was one.
    static bool Watch(bool toTheEnd = true) {
        // Stops at the first frame with an open screen. Without an advert the whole 300 frames
        // pass, so a refusal also takes time.
        for (int frame = 0; frame < 300 && !ProviderScreen::open; ++frame) RunFrames(1);
        if (!ProviderScreen::open) return false;
        ProviderScreen::open->Answer(toTheEnd);
        RunSeconds(0.25);
        return true;
    }

    // The argument is a point on the real clock and not a duration, so it must rise within a
    // launch and leave room for the frames a refused advert takes. The test leaves seven seconds.
    static bool ShowsInterstitialAt(double realTime) {
        RunSeconds(realTime - Time::RealNow());
        Store().ShowAd("GameEnd");
        return Watch();
    }

    void AskForReward(Ref<Object> requester = PlatformManager::Me) {
        results.clear();
        Store().ShowRewardedAd({requester, "AdWatchedForCoins", [this](auto result) { results.push_back(result); }});
    }

    std::vector<AdShowResult> results;
};

TEST_F(AdvertsTest, ThrottlingSpacesInterstitialsAndOnlyThen) {
    Launch();
    EXPECT_TRUE(ShowsInterstitialAt(1));
    EXPECT_TRUE(ShowsInterstitialAt(2));

    SetRemoteSettings(R"({"prop_is_ad_throttling_enabled": true, "prop_does_rewarded_ad_throttle_normal_ads": true,
                          "prop_show_ads_game_launch_time_to_wait_time_in_mins": 1})");
    Launch();
    // The launch wait is one minute, so 54 is too early and 61 is not. After the advert at 61 the
    // next is refused 144 seconds later and shown after 151.
    EXPECT_FALSE(ShowsInterstitialAt(54));
    EXPECT_TRUE(ShowsInterstitialAt(61));
    EXPECT_FALSE(ShowsInterstitialAt(205));
    EXPECT_TRUE(ShowsInterstitialAt(212));

    Store().SetAdThrottleTimeFor30Secs();
    // Counted from the advert at 212: 24 seconds are too few, 31 are enough.
    EXPECT_FALSE(ShowsInterstitialAt(236));
    EXPECT_TRUE(ShowsInterstitialAt(243));

    RunSeconds(400 - Time::RealNow());
    AskForReward();
    EXPECT_TRUE(Watch());
    // The last interstitial was at 243, long enough ago. Only the rewarded advert at 400 can hold
    // this one back.
    EXPECT_FALSE(ShowsInterstitialAt(544));

    SetRemoteSettings(R"({"prop_is_ads_enabled": false})");
    Launch();
    EXPECT_FALSE(ShowsInterstitialAt(1));
}

TEST_F(AdvertsTest, TheServiceStandsInForANetworkThatHasNothingInTime) {
    SetProviderSettings("adNetwork: Slow");
    Launch();
    Store().ShowAd("PlayerDeath");
    Time::SetScale(0);
    EXPECT_FALSE(Watch()) << "the polls wait for game time";
    Time::SetScale(1);
    RunSeconds(1.9);
    EXPECT_FALSE(ProviderScreen::open);
    RunSeconds(0.2);
    EXPECT_TRUE(ProviderScreen::open);
    EXPECT_EQ(Reported("adShown-PlayerDeath-engineads"), 1);

    EXPECT_TRUE(Watch());
    // Gives the slow network time to have its advert ready, so that the next one comes from it
    // again.
    RunSeconds(2);
    EXPECT_TRUE(ShowsInterstitialAt(Time::RealNow()));
    EXPECT_EQ(Reported("adShown-GameEnd-googleads"), 1);
}

TEST_F(AdvertsTest, OnlyAnAdvertWatchedToTheEndPays) {
    using enum AdShowResult;
    // An empty list means that the callback is not called at all. A skipped advert of the network
    // gives that, while the service that stands in reports Skipped.
    const std::tuple<const char*, bool, std::vector<AdShowResult>> cases[] = {
        {"{}", true, {Finished}},
        {"{}", false, {}},
        {"{adNetwork: Failing}", true, {}},
        {"{adNetwork: None}", true, {Finished}},
        {"{adNetwork: None}", false, {Skipped}},
        {"{adNetwork: None, adService: Failing}", true, {Failed}},
        {"{adNetwork: None, adService: None}", true, {}},
    };
    for (const auto& [settings, toTheEnd, expected] : cases) {
        SetProviderSettings(settings);
        Launch();
        AskForReward();
        Watch(toTheEnd);
        EXPECT_EQ(results, expected) << settings << toTheEnd;
    }
    // Counts over the launches of all seven rows, not just the last.
    EXPECT_EQ(Reported(R"("Calling Method":"AdWatchedForCoins","Source":"engineads")"), 3);
}

TEST_F(AdvertsTest, AReloadDuringAnAdvertDoesNotLoseItsReward) {
    Launch();
    AskForReward();
    GoogleAdMobManager::Me->LoadRewardedAd();
    EXPECT_TRUE(Watch());
    EXPECT_EQ(results, std::vector{AdShowResult::Finished});
}

TEST_F(AdvertsTest, TheGameStandsStillBehindAnAdvertWhateverItsTimeScale) {
    Launch();
    const auto crate = SceneObject::Create("Crate");
    AskForReward(crate);
    const double now = Time::Now();
    // Sets the scale while the advert is open, which must not start the clock again.
    Time::SetScale(1);
    crate->Destroy();
    RunSeconds(1);
    EXPECT_EQ(Time::Now(), now);

    EXPECT_TRUE(Watch());
    EXPECT_GT(Time::Now(), now);
    EXPECT_TRUE(results.empty()) << "whoever asked is gone";
}

}  // namespace
}  // namespace tarvock
