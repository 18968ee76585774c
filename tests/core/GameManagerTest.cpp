/*
 * Drives the running game through level loads, level ends, game modes and settings, and checks the
 * state it is left in. The fixture has already played the level Corridor when a test body begins,
 * so GameManager and its Player are there to use. Steps go in as script text through Play, whose
 * returned text can be compared, or as direct calls on GameManager::Me; both act on the same game,
 * so what one sets the other sees.
 */
#include "core/GameManager.h"

#include "actors/player/Player.h"
#include "core/ScreenFader.h"
#include "core/Utils.h"
#include "engine/data/Resources.h"
#include "engine/graphics/Picture.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

namespace tarvock {
namespace {

using Difficulty = GameManager::GameDifficultyOptions;

class GameManagerTest : public GameTest {
protected:
    GameManagerTest() { Play("level Corridor"); }

    static GameManager& Game() { return *GameManager::Me; }
};

TEST_F(GameManagerTest, NothingOfALevelOutlivesIt) {
    // The number of objects right after a fresh load is the reference for the reload below.
    const std::string objects = Play("level Corridor\nprint objects");
    Play("hold right 40\nspawn Items/Heart 300 60");
    Utils::PlayVFX("Particles/Buff_Fire", {});
    RunFrames(2);
    // No frame runs between this request and the reload, so the reload meets one effect that has
    // had two frames to appear and one that was only just asked for.
    Utils::PlayVFX("Particles/Buff_Poison", {});

    EXPECT_EQ(Play("level Corridor\nprint objects"), objects);
    // An effect still on its way at the reload could turn up in the new level after the count
    // above, so five frames pass before looking.
    Play("frames 5\nexpect count Buff_Fire = 0\nexpect count Buff_Poison = 0");
}

TEST_F(GameManagerTest, UnloadingEndsALoadAtAnyStep) {
    // Zero, one and two frames between LoadLevel and Unload stop the load at different steps. The
    // five frames after Unload give a load that wrongly went on the time to show itself.
    for (int frames = 0; frames < 3; ++frames) {
        Game().ChooseLevel(frames % 2 == 0 ? "BossCorridor" : "Corridor");
        Game().LoadLevel();
        RunFrames(frames);
        Game().Unload();
        RunFrames(5);
        EXPECT_FALSE(Game().CurrentLevel() || Game().IsPlayerLoaded()) << frames;
    }
}

// A picture the next level shares stays decoded; one that only the last level used goes, once a minute has passed.
TEST_F(GameManagerTest, UnusedPicturesAreReleasedOnceTheNextLevelIsInAndNotInTheFirstMinute) {
    WriteData("Art/Dot.xpm", "/* XPM */\nstatic const char* Dot[] = {\"1 1 1 1\", \"a c #616161\", \"a\"};\n");
    WriteData("Art/Spot.xpm", "/* XPM */\nstatic const char* Spot[] = {\"1 1 1 1\", \"a c #626262\", \"a\"};\n");
    const auto level = [](const char* sprites) {
        // Doubled braces print as single ones, so the argument ends up inside one pair, as in
        // children: {D: ...}.
        return fmt::format("base: Levels/Corridor\nchildren: {{{}}}", sprites);
    };
    WriteData("Levels/Both.yaml", level("D: {components: {SpriteRenderer: {sprite: Art/Dot}}}, "
                                        "S: {components: {SpriteRenderer: {sprite: Art/Spot}}}"));
    WriteData("Levels/DotOnly.yaml", level("D: {components: {SpriteRenderer: {sprite: Art/Dot}}}"));
    // The shared pointer from Load is a temporary that ends with the statement. The weak one left
    // over keeps nothing alive, so it expires as soon as the game's own owners let go.
    const auto picture = [](const char* path) { return std::weak_ptr(Use<Resources>().Load<Picture>(path)); };
    Play("level Both");
    const auto dot = picture("Art/Dot");
    const auto spot = picture("Art/Spot");
    Play("level DotOnly\nframes 5");
    // The next check means something only while the clock is still inside the first minute.
    ASSERT_LT(Time::Now(), 60);
    EXPECT_FALSE(spot.expired()) << "within the first minute";

    Play("level Both");
    RunFrames(static_cast<int>(60 / Time::kFixedStep));
    Play("level DotOnly\nframes 5");
    EXPECT_FALSE(dot.expired());
    EXPECT_TRUE(spot.expired());
}

TEST_F(GameManagerTest, FarObjectsAreSwitchedOffByTheRulesOfTheirGroup) {
    // Each object shows one rule. Near and Beyond lie two units apart on either side of the
    // distance limit. An enemy without a collider stays on even at 900, and one that starts
    // inactive is not woken. Among the obstacles, a collider or the tag OptimizableObstacle is
    // enough to be switched off, while NotOptimizableObstacle exempts one that has a collider.
    WriteData("Levels/Far.yaml", R"(
base: Levels/Corridor
children:
  Enemies:
    children:
      Near: {at: [583, 16], components: {BoxCollider: {}}}
      Beyond: {at: [585, 16], components: {BoxCollider: {}}}
      Bodiless: {at: [900, 16]}
      Asleep: {at: [72, 60], active: false, components: {BoxCollider: {}}}
  Obstacles:
    children:
      Plain: {at: [900, 16], components: {BoxCollider: {}}}
      Exempt: {at: [900, 16], tag: NotOptimizableObstacle, components: {BoxCollider: {}}}
      Tagged: {at: [900, 16], tag: OptimizableObstacle}
)");
    Play("level Far\nframes 60");
    const auto isOn = [](const char* name) { return Use<Scene>().Find(name)->IsActive(); };
    for (const char* name : {"Near", "Bodiless", "Exempt"}) EXPECT_TRUE(isOn(name)) << name;
    for (const char* name : {"Asleep", "Plain", "Tagged", "Beyond"}) EXPECT_FALSE(isOn(name)) << name;

    // From 440 the objects at 900 are 460 units away and the one at 585 is 145 away, near enough
    // for all of them to come back on.
    Play("set player.x = 440\nframes 60");
    for (const char* name : {"Plain", "Tagged", "Beyond"}) EXPECT_TRUE(isOn(name)) << name;
}

TEST_F(GameManagerTest, ALevelsRecordsOnlyImprove) {
    struct Win {
        Difficulty difficulty;
        int secretChests;
        Difficulty bestDifficulty;
        int mostSecretChests;
    };
    // The wins build on one another, and the two records move apart: Casual without a chest raises
    // the difficulty but keeps the 1 chest, Easy with 2 chests raises only the chests, and the
    // last win improves neither.
    for (const Win& win :
         {Win{Difficulty::Easy, 1, Difficulty::Easy, 1}, Win{Difficulty::Casual, 0, Difficulty::Casual, 1},
          Win{Difficulty::Easy, 2, Difficulty::Casual, 2}, Win{Difficulty::UltraHard, 0, Difficulty::UltraHard, 2},
          Win{Difficulty::Hard, 1, Difficulty::UltraHard, 2}}) {
        Game().SetGameDifficulty(win.difficulty);
        Game().CurLevelNumTreasureChestsFound = win.secretChests;
        Game().LevelEndedWon();
        EXPECT_EQ(Game().GetLevelWonDifficulty(1, 2), win.bestDifficulty);
        EXPECT_EQ(Game().GetNumTreasureChests(1, 2), win.mostSecretChests);
    }
}

TEST_F(GameManagerTest, TheCoinBonusIsPaidOnlyIfItIsLessThanTheCoins) {
    Game().Player->PickedCoin(15);
    // Of 15 coins, 0.05 is 0.75 and adds no whole coin, 0.2 adds 3, and 1.0 would add 15, which is
    // not less than the coins. The final 15 also shows that saving again starts from the coins
    // picked up, not from the 18 stored before.
    for (const auto& [multiplier, saved] : {std::pair{0.05f, 15}, {0.2f, 18}, {1.0f, 15}}) {
        Game().Player->CoinMultiplier = multiplier;
        Game().SaveLevelEndApplesAndCoins();
        EXPECT_EQ(Game().NumCoins(), saved) << multiplier;
    }
}

TEST_F(GameManagerTest, AnEndlessRunCountsExitsAndDeathsOnceAndKeepsNoRecords) {
    Game().GameMode.SetGameMode(GameMode::GameModes::EndlessMode);
    Game().IncrementRegularChestFoundCount();
    // After the level has ended the player is put at 400 and at 504 once more, so an exit that
    // counted twice would make the next banner say Level 3. Level.1.3 stays unset because an
    // endless run unlocks no story level.
    Play(R"(
        hold right 350
        expect flow = MainStateEndlessModeLevelEnded
        set player.x = 400
        frames 5
        set player.x = 504
        frames 5
        level Corridor
        expect text GameHUD/MessageText = "Endless Adventure: Level 2"
        call Player Health.Kill
        until flow = MainStateEndlessModePlayerDied
        expect save Player.Coins = 3
        expect save Level.1.3 = null)");
    EXPECT_EQ(Game().GameMode.EndlessModeLevelCount, 2);
    EXPECT_EQ(Game().GameMode.EndlessModeChestCount, 1);
    Play("call GameManager GameManager.SetStoryMode\nexpect field GameManager GameManager.IsGameModeEndless = true");
    Play("call GameManager GameManager.SetEndlessMode");
    EXPECT_EQ(Game().GameMode.EndlessModeLevelCount + Game().GameMode.EndlessModeChestCount, 0);
}

TEST_F(GameManagerTest, TheLevelBannerTellsTheLivesLeftOrHowFarTheRunHasCome) {
    using Mode = GameMode::GameModes;
    struct Banner {
        Difficulty difficulty;
        Mode mode;
        const char* text;
    };
    for (const auto& [difficulty, mode, text] :
         {Banner{Difficulty::Hard, Mode::Story, "Level 2: 1 life left"},
          Banner{Difficulty::Easy, Mode::Story, "Level 2: Infinite lives left"},
          Banner{Difficulty::Casual, Mode::Story, "Level 2: 3 lives left"},
          Banner{Difficulty::Hard, Mode::EndlessMode, "Endless Adventure: Level 1"}}) {
        // The order matters: the lives follow from the difficulty, and the text is made last, from
        // the lives or, in the endless mode, from the level count.
        Game().SetGameDifficulty(difficulty);
        Game().ResetLivesPerLevel();
        Game().GameMode.SetGameMode(mode);
        Game().GameMode.SetLevelStartText();
        Play(fmt::format("expect text GameHUD/MessageText = \"{}\"", text));
    }
}

TEST_F(GameManagerTest, TheFaderWorksInAPauseAndNeverStaysBlack) {
    // At scale 0 game time stands still, so a fade that counted it would never move. Only FadeIn
    // is called, yet the picture must be gone again 5.1 seconds later.
    Time::SetScale(0);
    ScreenFader::Me->FadeIn();
    RunSeconds(1.5);
    EXPECT_EQ(ScreenFader::Me->FadeImage->color, kBlack);
    RunSeconds(3.6);
    EXPECT_FALSE(ScreenFader::Me->IsVisible());
}

TEST_F(GameManagerTest, TheLowestGraphicsQualityHalvesTheFrameRateFromTheNextLaunch) {
    for (const auto& [quality, rate] : {std::pair{1, 30}, {3, 60}, {2, 60}}) {
        // The rate is read before the setter, as the running game has to keep it; only the restart
        // takes up the stored quality.
        const int before = Time::FrameRate();
        Game().SetGraphicsQuality(quality);
        RunFrames(1);
        EXPECT_EQ(Time::FrameRate(), before) << quality;
        Play("restart\nframes 5");
        EXPECT_EQ(Time::FrameRate(), rate) << quality;
    }
}

TEST_F(GameManagerTest, TheSameScriptAndSeedGiveTheSameGame) {
    // The leading restart gives both runs the same beginning. With the critical chance at 0.5,
    // each of the eight blows gives differing random numbers an opportunity to show in the printed
    // text.
    std::string script = "restart\nlevel Corridor\nhold left 8\nset field Player Player.MeleeCritPercent = 0.5\n";
    for (int blow = 0; blow < 8; ++blow) script += "hold attack 12\nframes 20\nprint played Sounds/SwordHit2\n";
    script += "hold right jump 50\nprint player.x\nprint player.y\nprint objects\n";
    const std::string first = Play(script);
    EXPECT_EQ(Play(script), first);
}

}  // namespace
}  // namespace tarvock
