/*
 * Plays short scripts through the real game flow and compares the interstitials shown with those
 * expected under given remote settings. Shown writes the settings, restarts the game, runs the
 * script and reads the tags back from the analytics file. The scripts are plain text, one command
 * a line, and are joined to longer ones; each therefore has to end with a line break.
 */
#include <fstream>

#include "engine/storage/Files.h"
#include "engine/storage/KeyValues.h"
#include "support/GameTest.h"

namespace tarvock {
namespace {

constexpr const char* kPlay = "level Corridor\n";
// The lives shown are awaited after each death, so that the second does not come before the first
// has been dealt with. The last frames leave time for an interstitial.
constexpr const char* kDieTwice = R"(
    level Corridor
    call Player Health.Kill
    until text PlayerLivesCountText = 2
    call Player Health.Kill
    until text PlayerLivesCountText = 1
    frames 30
)";
// Continues kDieTwice and cannot stand alone: it first waits for the advert that script leaves
// open and closes it.
constexpr const char* kDieWithNoLifeLeft = R"(
    until count Close = 1
    tap Advert/Close
    call Player Health.Kill
    until text PlayerLivesCountText = 0
    frames 30
)";
constexpr const char* kWinAndGoOn = "level Corridor\nhold right 350\ntap NextLevel\nframes 30\n";
constexpr const char* kWinAndGoHome = "level Corridor\nhold right 350\ntap GameOver/Home\nframes 200\n";
// Ends a level by its event instead of playing it, which works for levels that a held key would
// not win.
constexpr const char* kEnd = "call GameManager GameManager.SendMainStateEvent Event.Level.Ended\nframes 120\n";

std::string WinAndGoHome(const std::string& level) {
    return fmt::format("level {}\n{}tap GameOver/Home\nframes 200\n", level, kEnd);
}

/// The moments of the main flow at which the free edition on a phone asks for an interstitial.
class InterstitialsTest : public GameTest {
protected:
    InterstitialsTest() { Play("options --edition free --device android-phone"); }

    /// Launches afresh with these remote settings, plays the script and returns the tags of the interstitials shown.
    std::vector<std::string> Shown(const std::string& remoteSettings, const std::string& script) {
        // Must be written before the restart for the launch to find them.
        WriteWholeFile(UserFolder() / "remote-settings.json", remoteSettings);
        // Leaves only the events of this run to be counted. It is no error if the file does not
        // exist.
        std::filesystem::remove(UserFolder() / "analytics.jsonl");
        Play("restart\n" + script);

        std::vector<std::string> tags;
        std::ifstream analytics(UserFolder() / "analytics.jsonl");
        for (std::string line; std::getline(analytics, line);) {
            const std::string event = KeyValues::FromJson(line).Get<std::string>("event");
            // The prefix has 8 characters and the tag ends at the next dash: in
            // "adShown-GameEnd-googleads" that dash is at 15, so 7 characters are taken. A tag
            // must not contain a dash itself.
            if (event.starts_with("adShown-")) tags.push_back(event.substr(8, event.find('-', 8) - 8));
        }
        return tags;
    }
};

using Tags = std::vector<std::string>;

TEST_F(InterstitialsTest, EachMomentAsksOnlyWhenItsRemoteSettingsAllow) {
    // By default two deaths bring one interstitial, and none if the setting asks for 3. The
    // setting for the first level silences World.1.Level.1 but not Corridor, World.4.Level.10
    // stays silent even by default, and turning adverts off overrules the rest.
    const std::tuple<const char*, std::string, Tags> cases[] = {
        {"{}", kPlay, {}},
        {R"({"prop_show_ads_before_level": true})", kPlay, {"GameStart"}},
        {"{}", kDieTwice, {"PlayerDeathWithLivesRemaining"}},
        {"{}", std::string(kDieTwice) + kDieWithNoLifeLeft, {"PlayerDeathWithLivesRemaining", "PlayerDeath"}},
        {R"({"prop_num_player_deaths_before_showing_ads": 3})", kDieTwice, {}},
        {R"({"prop_show_ads_after_player_death_even_if_lives_remaining": false})", kDieTwice, {}},
        {R"({"prop_show_ads_after_player_death": false})", std::string(kDieTwice) + "call Player Health.Kill\n", {}},
        {"{}", kWinAndGoOn, {"GameEndNextLevel"}},
        {"{}", kWinAndGoHome, {"GameEnd"}},
        {R"({"prop_show_ads_after_completing_level": false})", kWinAndGoOn, {}},
        {R"({"prop_show_ads_after_first_level": false})", kWinAndGoHome, {"GameEnd"}},
        {R"({"prop_show_ads_after_first_level": false})", WinAndGoHome("World.1.Level.1"), {}},
        {"{}", WinAndGoHome("World.4.Level.10"), {}},
        {R"({"prop_is_ads_enabled": false, "prop_show_ads_before_level": true})", kDieTwice, {}},
    };
    for (const auto& [remoteSettings, script, expected] : cases) {
        EXPECT_EQ(Shown(remoteSettings, script), expected) << remoteSettings << script;
    }
}

}  // namespace
}  // namespace tarvock
