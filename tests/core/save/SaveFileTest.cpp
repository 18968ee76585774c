/*
 * Saves at chosen moments, damages files and launches again, to see what reaches the disk and
 * when, and what is read back. CoinsIn opens the file anew, so the checks see what is stored and
 * not what the game holds in memory. The number of coins works as a stamp that tells which save a
 * file contains.
 */
#include "engine/storage/Files.h"
#include "support/ServicesTest.h"

namespace tarvock {
namespace {

class SaveFileTest : public ServicesTest {
protected:
    SaveFileTest() { Launch(); }

    /// Saves that many coins at that real time.
    static void SaveAt(double time, int coins, bool force = false) {
        // The time is absolute, so within a test the calls must come in rising order.
        RunSeconds(time - Time::RealNow());
        Game().SetNumCoins(coins);
        Saves().Save(force);
    }

    static int CoinsIn(const std::filesystem::path& file) {
        // The default of -1 sets a backup that does not exist yet apart from one with no coins.
        return KeyValueFile::Open(file).Values().Get("Player.Coins", -1);
    }

    std::filesystem::path BackupPath() const { return KeyValueFile::BackupOf(SavePath()); }
};

TEST_F(SaveFileTest, ASaveInsideTheWindowIsWrittenWhenTheWindowEnds) {
    SaveAt(4, 1);
    // The save at 4 opens a window of about three seconds, and this one falls inside it. At 6.9
    // the file still holds 1, and at 7.1 the waiting save has been written.
    SaveAt(5, 2);
    RunSeconds(1.9);
    EXPECT_EQ(CoinsIn(SavePath()), 1);
    RunSeconds(0.2);
    EXPECT_EQ(CoinsIn(SavePath()), 2);

    Game().SetNumCoins(3);
    RunSeconds(10);
    EXPECT_EQ(CoinsIn(SavePath()), 2) << "a setter alone writes nothing";
}

TEST_F(SaveFileTest, UnsavedChangesAreWrittenOnLosingFocusAndOnQuitting) {
    Game().SetNumCoins(1);
    Engine::Get().SetPaused(true);
    EXPECT_EQ(CoinsIn(SavePath()), 1);
    Game().SetNumCoins(2);
    Restart();
    EXPECT_EQ(CoinsIn(SavePath()), 2);
}

TEST_F(SaveFileTest, BacksUpAndUploadsEveryFiveMinutesOrWhenForcedEveryFortySeconds) {
    struct Step {
        int time;
        bool force;
        int backedUpAt;
    };
    // The coins equal the time, so `backedUpAt` names the save that the backup holds. At 30 even
    // force is too early, and 41 is not forced. After 45, a forced save has to wait for 86, as 75
    // is only 30 seconds on. After 86, a plain one at 380 is 294 seconds on and too early, while
    // 387 is 301 seconds on.
    for (const auto& [time, force, backedUpAt] : {Step{30, true, -1},
                                                  {41, false, -1},
                                                  {45, true, 45},
                                                  {75, true, 45},
                                                  {86, true, 86},
                                                  {380, false, 86},
                                                  {387, false, 387}}) {
        SaveAt(time, time, force);
        RunFrames(5);
        EXPECT_EQ(CoinsIn(BackupPath()), backedUpAt) << time;
        EXPECT_EQ(CoinsIn(UserFolder() / "cloud/Tarvock_Saved_Game_V1.save"), backedUpAt) << time;
    }
}

TEST_F(SaveFileTest, APostponedSaveStaysForced) {
    SaveAt(45, 1);
    // The window opened at 45 holds this forced save back. The plain save at 47 changes the coins
    // but must not take the force away, so the backup receives 3 when the window ends.
    SaveAt(46, 2, true);
    SaveAt(47, 3);
    RunSeconds(2);
    EXPECT_EQ(CoinsIn(BackupPath()), 3);
}

TEST_F(SaveFileTest, ADamagedFileIsSetAsideAndReplacedByItsBackup) {
    SaveAt(45, 77, true);
    const std::string whole = ReadWholeFile(SavePath()).value();
    std::string garbled = whole;
    // The length and form of the file stay the same and only one value differs, so it takes a
    // check of the contents to notice the damage.
    garbled.replace(garbled.rfind(": 77"), 4, ": 99");

    int number = 0;
    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), garbled, std::string()}) {
        // Quitting writes unsaved changes, so the game has to be closed before the file is
        // damaged, or it could write over the damage.
        Restart();
        WriteWholeFile(SavePath(), damaged);
        Launch();
        EXPECT_EQ(Game().NumCoins(), 77);
        EXPECT_EQ(CoinsIn(SavePath()), 77);
        EXPECT_EQ(ReadWholeFile(fmt::format("{}.damaged-{}", SavePath().string(), ++number)), damaged);
    }
}

TEST_F(SaveFileTest, WithTheBackupDamagedTooTheGameStartsAfresh) {
    Restart();
    WriteWholeFile(SavePath(), "one");
    WriteWholeFile(BackupPath(), "two");
    UseFreeEditionOnAPhone();
    Launch();
    EXPECT_TRUE(Game().IsFirstLaunch());
    EXPECT_EQ(Logged("Bad save file: Please restore from Cloud from Options screen."), 1);
    EXPECT_EQ(ReadWholeFile(SavePath().string() + ".damaged-1"), "one");
    EXPECT_EQ(ReadWholeFile(BackupPath().string() + ".damaged-1"), "two");
}

TEST_F(SaveFileTest, TheFirstDifferenceDecidesWhichCopyHasMoreProgress) {
    UseNumberedItems();
    Game().BuyItem("Ability.1");
    Game().BuyItem("Skin.1");
    Saves().RestoreSaveFile(SaveWith(R"({"Max.World": 2, "Max.Level.2": 5, "Player.Coins": 100, "SGM.Savetime": 50})"));
    // Each row changes the save restored above. The order of rank is highest world, level in it,
    // weapons, abilities, skins, coins and save time, and most rows set a lower rank against a
    // higher one: world 3 with 0 coins beats world 2 with 100. An equal copy does not have more
    // progress, and an item outside the catalogue does not count.
    const std::pair<const char*, bool> copies[] = {
        {R"({})", false},
        {R"({"Max.World": 3, "Max.Level.3": 1, "Player.Coins": 0})", true},
        {R"({"Max.World": 1, "Max.Level.1": 10, "Player.Coins": 999})", false},
        {R"({"Max.Level.2": 6, "Player.Coins": 0})", true},
        {R"({"Max.Level.2": 4, "Player.Coins": 999})", false},
        {R"({"Item.Bought.Weapon.1": true, "Item.Bought.Ability.1": false})", true},
        {R"({"Item.Bought.Ability.1": false, "Item.Bought.Skin.2": true})", false},
        {R"({"Item.Bought.Skin.2": true, "Player.Coins": 0})", true},
        {R"({"Item.Bought.Weapon.NotInTheCatalogue": true})", false},
        {R"({"Player.Coins": 101, "SGM.Savetime": 1})", true},
        {R"({"Player.Coins": 99, "SGM.Savetime": 99})", false},
        {R"({"SGM.Savetime": 51})", true},
        {R"({"SGM.Savetime": 49})", false},
    };
    for (const auto& [changes, more] : copies) {
        const auto check = SaveFile::CheckSaveDataFromCloud("gameplay.sav", SaveWith(changes));
        EXPECT_TRUE(check.ok);
        EXPECT_EQ(check.hasMoreProgress, more) << changes;
    }
}

}  // namespace
}  // namespace tarvock
