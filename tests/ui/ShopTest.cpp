/*
 * Checks that the shop pays for adverts watched to the end and makes the player wait after several
 * in a row, with the limits and the running count kept in PlatformManager.
 */
#include "core/GameManager.h"
#include "services/PlatformManager.h"
#include "support/GameTest.h"
#include "ui/shop/UIShop.h"

namespace tarvock {
namespace {

class ShopTest : public GameTest {
protected:
    ShopTest() {
        Play(R"(
            options --edition free --device android-phone
            until flow = MainStateMainMenu
            frames 30
            tap MainMenu/Shop)");
    }
};

TEST_F(ShopTest, AdvertsInARowStartACooldownOfAtMostFiveHundredSeconds) {
    PlatformManager& platform = *PlatformManager::Me;
    // A wait of 900 seconds is cut to 500; one second of play later the message says 499.
    platform.secondsToWaitBeforeShopWatchAdButtonAvailable = 900;
    platform.numAdsWatchedBeforeShopWatchAdButtonTimerStarts = 2;
    UIShop& shop = *UIShop::Me;
    // The skipped advert neither counts nor pays. The second finished one reaches the limit of 2,
    // which sets the count back to 0.
    shop.AdWatchedForCoins(AdShowResult::Skipped);
    shop.AdWatchedForCoins(AdShowResult::Finished);
    EXPECT_EQ(platform.NumAdsWatchedFromShopInARow, 1);
    shop.AdWatchedForCoins(AdShowResult::Finished);
    EXPECT_EQ(platform.NumAdsWatchedFromShopInARow, 0);
    EXPECT_EQ(GameManager::Me->NumCoins(), 400);

    Play("frames 60");
    shop.WatchAdForCoinsButtonClicked();
    Play(R"(
        expect text MessagePopupBar = "Next ad available after 499 seconds."
        expect count RewardedAdvert = 0)");
}

}  // namespace
}  // namespace tarvock
