/*
 * Feeds randomly damaged saves, cloud copies and remote settings to the game, which has to take
 * them or refuse them cleanly, but not stop. The fixture stores one good save, and DamagedSave
 * makes a new variant of it for each round. After a round the values are put to use, since damage
 * can pass the reading and hurt only later. State carries over between rounds, so each starts from
 * whatever the last one left.
 */
#include <fstream>

#include "engine/providers/Providers.h"
#include "engine/storage/SystemCalls.h"
#include "support/Mutator.h"
#include "support/ServicesTest.h"

namespace tarvock {
namespace {

/// Spares the tests the wait for the disk.
struct UnflushedCalls final : SystemCalls {
    // Only Flush is replaced, and its 0 reports success; writing still goes to the real files. The
    // destructor takes the replacement out again before the object is gone.
    UnflushedCalls() { Replace(this); }
    ~UnflushedCalls() override { Replace(nullptr); }
    int Flush(int) override { return 0; }
};

class BadInputTest : public ServicesTest {
protected:
    BadInputTest() {
        Launch();
        Game().SetCustomLayoutButtonPos({}, "Jump", {3, 4});
        Game().SetMusicVol(0.5f);
        Saves().Save();
        whole = Saves().File().Contents().Bytes();
    }

    /// Half of them have a checksum that fits, as a file edited on purpose would.
    std::string DamagedSave() {
        if (mutator.Below(2) == 0) return mutator.Mutate(whole);
        // Cuts off the header line, damages the rest and computes a new checksum for it. Otherwise
        // the checksum would give nearly all damage away and the values would seldom be decoded.
        const std::string body = mutator.Mutate(whole.substr(whole.find('\n') + 1));
        return fmt::format("key-values 1 crc32 {:08x}\n{}", Checksum(body), body);
    }

    /// Does what a launch and a won level do with the values, and checks that they can be written again.
    static void UseTheSave() {
        Saves().Initialize();
        Game().GetCustomLayoutButtonPos(Game().ControlLayoutType(), "Jump");
        Game().SetLevelWonDifficulty(1, 1);
        // The result is not needed: an exception from Decode would fail the test.
        KeyValueFile::Decode(Saves().File().Contents().Bytes());
    }

    // A member, so it is in place before the constructor's body launches and saves.
    UnflushedCalls calls;
    Mutator mutator;
    std::string whole;
};

TEST_F(BadInputTest, AnySaveFileOpensOrGivesWayToAnEmptyOne) {
    int opened = 0;
    for (int round = 0; round < Rounds(500); ++round) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // it is opened below.
        std::ofstream(SavePath()) << DamagedSave();
        Saves().File() = SaveFile(SaveGameManager::gameFileName);
        // Tells by its result whether the damaged file was set aside, and frees the name for the
        // next round.
        const bool wasSetAside = std::filesystem::remove(SavePath().string() + ".damaged-1");
        ASSERT_TRUE(!wasSetAside || Saves().File().Contents().Values().All().empty());
        opened += !wasSetAside;
        UseTheSave();
    }
    // Without this the test would also pass if every file were refused.
    EXPECT_GT(opened, 0);
    EXPECT_EQ(Logged("LoadLogic"), 0);
}

TEST_F(BadInputTest, AnyCloudCopyIsRestoredWholeOrChangesNothing) {
    for (int round = 0; round < Rounds(500); ++round) {
        const std::string copy = DamagedSave();
        const KeyValues before = Saves().File().Contents().Values();
        const bool reloaded = Saves().File().RestoreSaveFile(copy, round % 2 == 0).reloaded;
        // The copy is decoded only if it was taken, as decoding a refused one could throw.
        ASSERT_EQ(Saves().File().Contents().Values(), reloaded ? KeyValueFile::Decode(copy) : before);
        if (reloaded) UseTheSave();
    }
    EXPECT_EQ(Logged("LoadLogic"), 0);
}

TEST_F(BadInputTest, AnyRemoteSettingsGiveUsableValuesOrAReason) {
    const std::string document = R"({"prop_is_ads_enabled": true, "prop_show_rating_popup_min_level": 4,
        "prop_shop_watch_ad_coins_amount": 100, "prop_num_secs_to_wait_for_ad_to_load": 2, "prop_unknown": [1, 2],
        "prop_show_ads_game_launch_time_to_wait_time_in_mins": 1})";
    int refused = 0;
    const LogListener listener([&](LogLevel, std::string_view line) { refused += line.starts_with("No remote"); });
    int accepted = 0;
    for (int round = 0; round < Rounds(500); ++round) {
        SetRemoteSettings(mutator.Mutate(document));
        Use<Providers>().remoteSettings->Fetch([&] { ++accepted; });
        RunFrames(1);
        Store().ReadFrom(*Use<Providers>().remoteSettings);
        // Each round must end in exactly one of the two, a callback or a logged reason, within one
        // frame.
        ASSERT_EQ(accepted + refused, round + 1);
        // Holds after a refusal too, as the settings are read in either case.
        ASSERT_GE(Store().ratingPopupMinLevel, 1);
    }
    EXPECT_GT(accepted, 0);
}

}  // namespace
}  // namespace tarvock
