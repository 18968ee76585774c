/*
 * Plays effects and music through the launched game and checks what starts, how loud it is and
 * when it stops. Effects go through Game().PlaySound and the table of SoundManager, and Audio
 * counts how often each file was played. Music is asked for from MusicManager directly, and its
 * two sources are watched while time runs.
 */
#include "core/sound/MusicManager.h"
#include "core/sound/SoundManager.h"
#include "support/ServicesTest.h"

namespace tarvock {
namespace {

class SoundTest : public ServicesTest {
protected:
    SoundTest() { Launch(); }

    static int Played(std::string_view path) { return Use<Audio>().TimesPlayed(path); }
    static MusicManager& Music() { return *MusicManager::Me; }
};

TEST_F(SoundTest, ThreeEffectsStartInAFrameAndImportantOnesAlways) {
    // An unknown key is passed over and takes none of the frame's three places, as three coins
    // still start after it.
    Game().PlaySound("NoSuchKey");
    for (int coin = 0; coin < 5; ++coin) Game().PlaySound("Coin");
    Game().PlaySound("LevelWon", true);
    EXPECT_EQ(Played("Sounds/Coin"), 3);
    EXPECT_EQ(Played("Sounds/LevelWon"), 1);

    RunFrames(1);
    Game().PlaySound("Coin");
    Game().SetSFXVol(0);
    // At volume 0 even an important effect stays out, so the total is the 3 from before and the 1
    // of the new frame.
    Game().PlaySound("Coin", true);
    EXPECT_EQ(Played("Sounds/Coin"), 4);
}

TEST_F(SoundTest, EveryRenderedEffectIsInTheTable) {
    for (int frame = 0; frame < 100; ++frame) {
        // A key can have several clips, so a hundred rounds give each the chance to come up;
        // marking the effects as important lifts the limit per frame.
        for (const SoundPair& row : SoundManager::Me->Sounds) Game().PlaySound(row.Key, true);
        RunFrames(1);
    }
    for (const std::string& path : Use<Resources>().AllPaths(".wav")) {
        EXPECT_TRUE(!path.starts_with("Sounds/") || Played(path) > 0) << path;
    }
}

TEST_F(SoundTest, TheMostFrequentEffectsHaveVariants) {
    for (const std::string_view key :
         {"Footstep", "Jump", "JumpLanded", "Coin", "Swing", "SwordHit", "Hurt", "TextType"}) {
        const auto row = std::ranges::find(SoundManager::Me->Sounds, key, &SoundPair::Key);
        ASSERT_NE(row, SoundManager::Me->Sounds.end()) << key;
        EXPECT_GE(row->Clips.size(), 2U) << key;
    }
}

TEST_F(SoundTest, ATableEndsAtAKeyThatComesTwiceAndSaysSo) {
    // Damaged or careless data, not a fault of the game's: the rows before it still play.
    const SoundDictionary table = SoundManager::InitializeSoundDictionary({{"A"}, {"B"}, {"A"}, {"C"}});
    EXPECT_EQ(table.size(), 2U);
    EXPECT_EQ(Logged("The sound key \"A\" comes twice"), 1);
}

TEST_F(SoundTest, TheStoredEffectsVolumeHoldsFromLaunchAndReachesLocalSources) {
    Game().SetSFXVol(0.25f);
    Launch();
    EXPECT_EQ(SoundManager::Me->sfxSource->Volume(), 0.25f);

    const auto local =
        Make("components: {AudioSource: {}, SFXAudioSourceEnableDisable: {}}")->GetComponent<AudioSource>();
    RunFrames(1);
    EXPECT_EQ(local->Volume(), 0.25f);
    Game().SetSFXVol(0.5f);
    // The local source does not follow a new volume at once but has done so within 3.1 seconds.
    RunSeconds(3.1);
    EXPECT_EQ(local->Volume(), 0.5f);
}

TEST_F(SoundTest, MusicFadesInAndOutInRealTimeOneTrackAtATime) {
    const AudioSource& menu = *Music().audioMenuMusic;
    const AudioSource& play = *Music().audioGamePlayMusic;
    // With game time stopped, only real time can move the fades. The volume rises by 0.04 a
    // second, giving 0.4 after 10 seconds, and at 26 it is held at 0.99 instead of reaching 1.04.
    // The gameplay track, asked for second, does not start meanwhile.
    Time::SetScale(0);
    Music().PlayMenuMusic(true);
    Music().PlayGameplayMusic(true);
    RunSeconds(10);
    EXPECT_NEAR(menu.Volume(), 0.4f, 0.01f);
    EXPECT_FALSE(play.IsPlaying());
    RunSeconds(16);
    EXPECT_EQ(menu.Volume(), 0.99f);

    Music().PlayMenuMusic(false);
    RunSeconds(1);
    // Fading out takes about 0.5 a second, so 0.99 is down to 0.49 after one second and the track
    // has stopped after 2.1.
    EXPECT_NEAR(menu.Volume(), 0.49f, 0.02f);
    RunSeconds(1.1);
    EXPECT_FALSE(menu.IsPlaying());

    Game().SetMusicVol(0);
    Music().PlayGameplayMusic(true);
    EXPECT_FALSE(play.IsPlaying());
    Game().SetMusicVol(0.25f);
    Music().PlayGameplayMusic(true);
    EXPECT_TRUE(play.IsPlaying());
}

TEST_F(SoundTest, AVolumeChosenDuringTheFadeInHolds) {
    Game().SetMusicVol(0.25f);
    Music().PlayMenuMusic(true);
    RunSeconds(1);
    Game().SetMusicVol(0.75f);
    // Comes while the fade that began with 0.25 stored may still be running; a fade that went on
    // would move the volume away from 0.75 in the next second.
    Music().SetVolume(0.75f);
    RunSeconds(1);
    EXPECT_EQ(Music().audioMenuMusic->Volume(), 0.75f);
}

}  // namespace
}  // namespace tarvock
