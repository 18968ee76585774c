/*
 * Launches the game as different editions, on different devices and with different settings, and
 * checks what the player is offered: adverts, sign-in, widgets, links, rating and the developer's
 * upload. Options and settings take effect at a launch, so each test sets them first and launches
 * afterwards. Requests go to a small server inside the test, which answers only while ServeUntil
 * runs. The log is kept across launches, so counts taken from it add up over a whole test.
 */
#include "engine/providers/Links.h"
#include "engine/providers/Providers.h"
#include "engine/providers/local/ProviderScreen.h"
#include "support/LoopbackServer.h"
#include "support/ServicesTest.h"

namespace tarvock {
namespace {

using PlatformTest = ServicesTest;

TEST_F(PlatformTest, EachEditionAndDeviceGetsItsOwnServices) {
    // One launch and what it must lead to: the first three fields are set, the others are
    // expected.
    struct Row {
        const char* edition;
        Platform platform;
        // In the editor the free edition acts as on a phone even on a desktop: it has adverts, the
        // rate button and the mobile widgets.
        bool editor;
        bool adverts, signIn, rateButton, standalone, mobileWidgets;
        // The coins a new player starts with, which is why the save is removed before each launch.
        int coins;
    };
    using enum Platform;
    // clang-format off
    const Row rows[] = {
        //                         editor adverts signIn rate   alone  mobile coins
        {"desktop",       Desktop, false, false,  true,  false, true,  false, 0},
        {"desktop-macos", Desktop, false, false,  true,  false, true,  false, 0},
        {"free",          Android, false, true,   true,  true,  false, true,  0},
        {"free",          IPhone,  false, true,   true,  true,  false, true,  0},
        {"free",          Desktop, false, false,  true,  false, false, false, 0},
        {"free",          Desktop, true,  true,   true,  true,  false, true,  0},
        {"paid",          IPhone,  false, false,  true,  true,  false, true,  2000},
        {"second-store",  Android, false, false,  false, false, false, true,  0},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(fmt::format("{} on {}", row.edition, EnumName(row.platform)));
        Restart();
        std::filesystem::remove(SavePath());
        options.edition = row.edition;
        options.device.platform = row.platform;
        options.editor = row.editor;
        Launch();
        const auto hidden = Make("components: {HideOnNonMobileDevices: {}}");
        const auto destroyed = Make("components: {HideIfNotMobileVersion: {}}");
        const auto advertButton = Make("components: {HideIfAdsAreNotEnabled: {}}");
        // The components need a frame to act. After it one object is merely inactive, while the
        // other two may be destroyed and their references empty.
        RunFrames(1);

        EXPECT_EQ(advertButton != nullptr, row.adverts);
        EXPECT_EQ(Services().IsInitialized(), row.signIn);
        EXPECT_EQ(Store().ShouldShowRateButton(), row.rateButton);
        EXPECT_EQ(Store().IsStandaloneVersion, row.standalone);
        EXPECT_EQ(hidden->IsActive(), row.mobileWidgets);
        EXPECT_EQ(destroyed != nullptr, row.mobileWidgets);
        EXPECT_EQ(Game().NumCoins(), row.coins);
    }
}

TEST_F(PlatformTest, RemoteSettingsChangeOnlyWhatTheyNameRightly) {
    // The first two are right and are taken. "no" is not a boolean and 0 is too low a level, so
    // these two keep their defaults, true and 3.
    SetRemoteSettings(R"({"prop_shop_watch_ad_coins_amount": 100, "prop_show_ads_before_level": true,
                          "prop_is_ads_enabled": "no", "prop_show_rating_popup_min_level": 0})");
    Launch();
    EXPECT_EQ(Store().shopWatchAdCoinsAmount, 100);
    EXPECT_TRUE(Store().showAdsBeforeLevel);
    EXPECT_EQ(Store().numSecsToWaitForAdToLoad, 2);
    EXPECT_TRUE(Store().isAdsEnabled);
    EXPECT_EQ(Logged("prop_is_ads_enabled is of the wrong type"), 1);
    EXPECT_EQ(Store().ratingPopupMinLevel, 3);
}

TEST_F(PlatformTest, RemoteSettingsComeFromAServerOrTheDefaultsStay) {
    const std::string document = R"({"prop_shop_watch_ad_coins_amount": 50})";
    // Each reason has to be different: the log keeps earlier rows, and a repeated one would be
    // found before its own answer came.
    const std::tuple<const char*, std::string, const char*> answers[] = {
        {"200 OK", document, nullptr},
        {"404 Not Found", document, "No remote settings: HTTP status 404"},
        {"200 OK", "<html>", "parse error"},
        {"", "", "No remote settings: Timeout"},
    };
    for (const auto& [status, body, reason] : answers) {
        LoopbackServer server(status, body);
        // An empty status stands for a server that does not answer, so that row waits only 0.1
        // seconds for its timeout. The others get 9, enough not to fail on a slow machine.
        SetProviderSettings(
            fmt::format("{{remoteSettings: '{}', remoteSettingsTimeout: {}}}", server.Url(), *status ? 9 : 0.1));
        Launch();
        EXPECT_TRUE(server.ServeUntil([&] { return reason ? Logged(reason) : Store().shopWatchAdCoinsAmount == 50; }));
        EXPECT_EQ(Store().shopWatchAdCoinsAmount, reason ? 200 : 50);
    }
}

TEST_F(PlatformTest, TheDeveloperUploadSendsTheSaveFromTheEditorAndNeverLogsItsKey) {
    for (const auto& [status, outcome] : {std::pair{"200 OK", "Backup to cloud success!"},
                                          {"403 Forbidden", "Backup to cloud error: HTTP status 403"}}) {
        LoopbackServer server(status);
        SetProviderSettings(fmt::format("{{uploadEndpoint: '{}', uploadKey: 5ec2e7aa}}", server.Url()));
        options.editor = true;
        Launch();
        Saves().BackupSaveFileToServer();
        EXPECT_TRUE(server.ServeUntil([&] { return Logged(outcome); }));
        // The body comes last in a request, so the end is compared with the save.
        EXPECT_TRUE(server.Request().ends_with(SaveWith("{}")));
        EXPECT_NE(server.Request().find("X-Api-Key: 5ec2e7aa"), std::string::npos);
        EXPECT_NE(server.Request().find("X-User: " + DeviceId()), std::string::npos);
    }
    EXPECT_EQ(Logged("5ec2e7aa"), 0);

    options.editor = false;
    Launch();
    Saves().BackupSaveFileToServer();
    // Both are from the loop above; outside the editor the call starts nothing.
    EXPECT_EQ(Logged("Backup to cloud starting"), 2);
}

TEST_F(PlatformTest, RatingAsksWithTheDialogUntilItIsAnsweredAndElseOpensTheStore) {
    const std::string storePage = "https://store.example.com/apps/com.example.tarvock.free";
    UseFreeEditionOnAPhone();
    // Answering with 0 leaves the question open, so the dialog comes again in the second launch.
    // The 5 settles it.
    for (const int stars : {0, 5}) {
        Launch();
        Store().OpenRatingPage();
        ProviderScreen::open->Answer(stars);
        EXPECT_EQ(Use<Links>().LastOpened(), "");
    }
    Launch();
    EXPECT_TRUE(Store().IsRatingDisabled());
    Store().OpenRatingPage();
    EXPECT_EQ(Use<Links>().LastOpened(), storePage);

    // Forgets the answer given above, so that only the remote setting can be why the store opens.
    std::filesystem::remove(UserFolder() / "rating.txt");
    SetRemoteSettings(R"({"prop_should_use_native_rating_dialog": false})");
    Launch();
    Store().OpenRatingPage();
    EXPECT_EQ(Use<Links>().LastOpened(), storePage);
}

TEST_F(PlatformTest, EveryLinkHasAnAddressOfItsOwn) {
    Launch();
    std::set<std::string> addresses;
    // The list takes its type from its members, so these methods must share one signature.
    const auto links = {&PlatformManager::OpenMorrowfenPage, &PlatformManager::OpenTwitterPage,
                        &PlatformManager::OpenYoutubePage,   &PlatformManager::OpenInstagramPage,
                        &PlatformManager::OpenPrivacyPage,   &PlatformManager::OpenDiscordButtonClicked};
    for (const auto open : links) {
        (Store().*open)();
        addresses.insert(Use<Links>().LastOpened());
    }
    // A set drops duplicates, so two links with the same address would make it smaller than the
    // list.
    EXPECT_EQ(addresses.size(), links.size());
    EXPECT_EQ(Reported("MorrowfenButtonClicked"), 1);
}

}  // namespace
}  // namespace tarvock
