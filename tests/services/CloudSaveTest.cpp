/*
 * Plays on several devices that share one cloud folder and checks which progress survives.
 * LaunchOn gives each device its own user folder beside the cloud's; ReachAndUpload and
 * RestoreByHand then move the save up or down. The highest level unlocked in world 1 serves as the
 * measure, read from the game by Level and from the cloud's file by LevelInCloud.
 */
#include "engine/storage/Files.h"
#include "support/ServicesTest.h"

namespace tarvock {
namespace {

class CloudSaveTest : public ServicesTest {
protected:
    CloudSaveTest() { UseFreeEditionOnAPhone(); }

    /// A desktop does not restore at sign-in, and so writes without having seen the cloud's version.
    void LaunchOn(const std::string& device) {
        // The cloud path is relative to this folder, so "../cloud" is the same place for every
        // device and the one CloudCopy looks in.
        options.userFolder = UserFolder() / device;
        options.device.platform = device == "desktop" ? Platform::Desktop : Platform::Android;
        SetProviderSettings("cloudFolder: ../cloud");
        Launch();
    }

    static void ReachAndUpload(int level) {
        Game().UnlockLevel(1, level);
        Saves().SaveGameToCloud();
        // The upload is given five frames to finish before a test looks at the cloud.
        RunFrames(5);
    }

    static void RestoreByHand() {
        Services().RestoreGame();
        RunFrames(5);
    }

    static int Level() { return Game().GetMaxLevelUnlockedInWorld(1); }
    std::filesystem::path CloudCopy() const { return UserFolder() / "cloud/Tarvock_Saved_Game_V1.save"; }
    int LevelInCloud() const { return KeyValueFile::Open(CloudCopy()).Values().Get<int>("Max.Level.1"); }
};

TEST_F(CloudSaveTest, ProgressArrivesAtSignInAndLessReplacesMoreOnlyByHand) {
    LaunchOn("phone");
    ReachAndUpload(4);
    EXPECT_EQ(Logged("Save successful!"), 1);

    LaunchOn("tablet");
    EXPECT_EQ(Level(), 4);
    EXPECT_EQ(Logged("Restored save data from cloud!"), 1);
    // Not uploaded: the tablet has 7 and the cloud still 4. Signing in keeps the 7, and restoring
    // by hand brings back the 4.
    Game().UnlockLevel(1, 7);
    LaunchOn("tablet");
    EXPECT_EQ(Level(), 7);

    RestoreByHand();
    EXPECT_EQ(Level(), 4);
    EXPECT_EQ(Logged("Restore successful!"), 1);
}

TEST_F(CloudSaveTest, AConflictGoesToTheOtherVersionOnlyIfThatHasMoreProgress) {
    // The desktop's level, the device that resolves the conflict, and the level that must win. The
    // phone always has 5, so 3 loses and 8 wins, whichever device resolves it.
    const std::tuple<int, const char*, int> cases[] = {
        {3, "phone", 5}, {8, "phone", 8}, {3, "desktop", 5}, {8, "desktop", 8}};
    for (const auto& [desktopLevel, resolver, winner] : cases) {
        SCOPED_TRACE(fmt::format("{} resolved on the {}", desktopLevel, resolver));
        Restart();
        std::filesystem::remove_all(UserFolder());
        LaunchOn("phone");
        ReachAndUpload(5);
        LaunchOn("desktop");
        ReachAndUpload(desktopLevel);
        // The conflicting upload does not overwrite the cloud; the choice is made only by the
        // restore below.
        EXPECT_EQ(LevelInCloud(), 5);

        LaunchOn(resolver);
        RestoreByHand();
        EXPECT_EQ(LevelInCloud(), winner);
        EXPECT_EQ(Level(), winner);
    }
}

TEST_F(CloudSaveTest, GarbageOrNothingInTheCloudChangesNothingAndSaysSo) {
    LaunchOn("phone");
    Game().UnlockLevel(1, 6);
    RestoreByHand();
    // Written before the launch, so that both signing in and restoring by hand meet it.
    WriteWholeFile(CloudCopy(), "garbage");
    LaunchOn("phone");
    RestoreByHand();
    EXPECT_EQ(Level(), 6);
    // One message for the empty cloud and one for the garbage, each restored by hand. The attempts
    // at sign-in stay silent.
    EXPECT_EQ(Logged("Message: Restore failed."), 2);

    ReachAndUpload(7);
    EXPECT_EQ(LevelInCloud(), 7);
}

TEST_F(CloudSaveTest, SignedOutNothingIsUploadedAndARestoreFails) {
    SetProviderSettings("signInFails: true");
    Launch();
    ReachAndUpload(2);
    // A failed upload does not bother the player, but a restore they asked for does answer.
    EXPECT_EQ(Logged("Message:"), 0);
    RestoreByHand();
    EXPECT_EQ(Logged("Message: Restore failed."), 1);
}

TEST_F(CloudSaveTest, TheMacEditionHasASavedGameOfItsOwn) {
    options.edition = "desktop-macos";
    LaunchOn("desktop");
    ReachAndUpload(2);
    EXPECT_TRUE(std::filesystem::exists(UserFolder() / "cloud/Tarvock_Standalone_V1.save"));
}

}  // namespace
}  // namespace tarvock
