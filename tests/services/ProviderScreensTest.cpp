/*
 * Opens the screens that stand in for a phone's services and checks their labels, their keys and
 * what they leave on disk. The fixture launches the free edition on a phone; Press sends a key to
 * the open screen, and TextsOf reads its labels by name. Several tests launch a second time to
 * show that scores and achievements come from the disk and not from memory.
 */
#include "engine/graphics/Picture.h"
#include "engine/input/InputSystem.h"
#include "engine/providers/Providers.h"
#include "engine/providers/local/ProviderScreen.h"
#include "support/ServicesTest.h"

namespace tarvock {
namespace {

using Texts = std::vector<std::string>;

class ProviderScreensTest : public ServicesTest {
protected:
    ProviderScreensTest() {
        UseFreeEditionOnAPhone();
        Launch();
    }

    static void Press(Key key) {
        // The key goes down and up before a frame runs, so the press must be noticed even though
        // it is no longer held.
        Use<InputSystem>().FeedKey(key, 1);
        Use<InputSystem>().FeedKey(key, 0);
        RunFrames(3);
    }

    /// The texts of the open screen's labels of that name.
    static Texts TextsOf(std::string_view name) {
        Texts texts;
        // Needs an open screen, as the pointer is not checked.
        for (const Ref<Label>& label : ProviderScreen::open->Owner().GetComponentsInChildren<Label>()) {
            if (label->Owner().name == name) texts.push_back(label->text);
        }
        return texts;
    }
};

TEST_F(ProviderScreensTest, ARewardedAdvertTakesTheKeysFromTheGameAndPaysOnlyAfterItsCountdown) {
    Use<InputSystem>().SelectCategory(0);
    // The countdown ends between 4 and 5.5 seconds. Enter closes the screen in both cases, but
    // only the second calls back.
    for (const auto& [seconds, pays] : {std::pair{4.0, false}, {5.5, true}}) {
        bool paid = false;
        Store().ShowRewardedAd({PlatformManager::Me, "Test", [&](AdShowResult) { paid = true; }});
        // Space is not released. The game must not see it during the advert, but has to find
        // "Jump" held once the screen is gone.
        Use<InputSystem>().FeedKey(Key::Space, 1);
        RunSeconds(seconds);
        EXPECT_FALSE(Use<InputSystem>().IsHeld("Jump"));

        Press(Key::Enter);
        RunSeconds(0.25);
        EXPECT_FALSE(ProviderScreen::open);
        EXPECT_EQ(paid, pays);
        EXPECT_TRUE(Use<InputSystem>().IsHeld("Jump"));
    }
}

TEST_F(ProviderScreensTest, TheLeaderboardShowsTodaysBestTenFromTheDisk) {
    for (int run = 0; run < 12; ++run) Services().ReportEndlessModeLeaderboardScore(5000 + run);
    Services().ShowEndlessModeLeaderboard();
    EXPECT_EQ(TextsOf("Title").size(), 10U);

    // On the next day yesterday's twelve scores no longer count, though all were higher.
    options.launchDate += std::chrono::days(1);
    Launch();
    Services().ReportEndlessModeLeaderboardScore(500);
    Services().ReportEndlessModeLeaderboardScore(1070);
    // Launches again on the same day, so the two scores must have been stored. They are listed by
    // points and not in the order they came.
    Launch();
    Services().ShowEndlessModeLeaderboard();
    EXPECT_EQ(TextsOf("Title"), (Texts{"1. 1070 points", "2. 500 points"}));
    Press(Key::Escape);
    EXPECT_FALSE(ProviderScreen::open);
}

TEST_F(ProviderScreensTest, TheAchievementsScreenCountsWhatWasEarnedInEarlierLaunches) {
    Services().UnlockAchievement("FirstBuy");
    // 99 percent is not earned, so the heading counts one and not two.
    Services().ReportAchievementProgress("SoItBegins", 99);
    Launch();
    Services().ShowAchievementsUI();
    EXPECT_EQ(TextsOf("Heading"), Texts{"Achievements: 1 of 34"});
}

TEST_F(ProviderScreensTest, ASharedPictureGetsAFileOfItsOwnAndThePlayerIsToldWhere) {
    for (const char* file : {"shared/Tarvock-1.png", "shared/Tarvock-2.png"}) {
        // The same name is shared twice; the second picture gets the next number instead of
        // replacing the first.
        Use<Providers>().sharing->SharePicture(Picture(4, 3), "Tarvock", "I love Tarvock!");
        EXPECT_EQ(ReadPicture(UserFolder() / file)->Width(), 4);
        // With no such label, at() throws and fails the test instead of reading past the end.
        EXPECT_TRUE(TextsOf("Content").at(0).ends_with((UserFolder() / file).string()));
        Press(Key::Escape);
    }
}

}  // namespace
}  // namespace tarvock
