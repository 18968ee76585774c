/*
 * Puts single enemies into small levels drawn as text and checks how they move, attack, hurt the
 * hero and die. Enter writes the map to a level file and starts it, and kYard is a walled map
 * whose x each test ties to another enemy in the legend. StatesOf lists the states an enemy passes
 * through, while longer stories are scripts given to Play. A map cell is 16 units wide and high, y
 * counts up from the bottom row, and an object stands in the middle of its column.
 */
#include "enemies/Knights.h"
#include "enemies/WallCrawlerEnemy.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

namespace tarvock {
namespace {

class EnemyTest : public GameTest {
protected:
    /// Plays a level of this map, with more of the level's file after it.
    void Enter(const std::string& map, const std::string& more = "") {
        // The map begins with a line break and its rows are indented, so they form the block after
        // "map: |", while `more` starts at the margin and adds keys to the level itself. Symbols
        // that its legend leaves out, such as P and #, come from the base level.
        WriteData("Levels/Pen.yaml", "base: Levels/Meadow\nmap: |" + map + "\n" + more);
        Play("restart\nlevel Pen\nframes 1");
    }

    /// The first states that a component goes through.
    template <class Enemy>
    std::string StatesOf(const Ref<Enemy>& enemy, int count) {
        // The state at the call counts as the first, before any frame has run. After 3000 frames
        // the list is returned as it is, so an enemy that gets stuck fails the comparison and does
        // not hang the test. States that begin and end within one frame go unseen, and one more
        // frame runs after the last state is noted.
        std::string states;
        std::string_view last;
        for (int frame = 0; count > 0 && frame < 3000; ++frame, RunFrames(1)) {
            if (EnumName(enemy->State()) == last) continue;
            last = EnumName(enemy->State());
            states += fmt::format("{} ", last);
            --count;
        }
        return states;
    }

    template <class Enemy>
    static Ref<Enemy> First() {
        // Using at() makes a missing enemy fail with an exception instead of reading past the end.
        return Use<Scene>().FindAll<Enemy>().at(0);
    }
};

// The x is in column 18 of the lowest open row, so its enemy starts at x = 18 * 16 + 8 = 296 and y
// = 16. The hero starts far to the left, at x = 40.
constexpr const char* kYard = R"(
  ####################
  #..................#
  #..................#
  #..................#
  #..................#
  #..................#
  #..................#
  #..................#
  #.P...............x#
  ####################)";

TEST_F(EnemyTest, ACrawlerGoesRoundABlockAndRoundARoomBothWays) {
    const char* block = R"(
  ..........
  .....x....
  ....###...
  ....###...
  .P........
  .#........)";
    const char* room = R"(
  ..#######
  ..#.....#
  ..#.....#
  .P#..x..#
  .########)";
    // Each state names the way the crawled surface faces. Going right round a block leads from its
    // top to its right side, but going right in a room leads to the right wall, which faces left,
    // so the same direction gives the opposite order.
    const std::tuple<const char*, int, const char*> cases[] = {{block, 1, "Up Right Down Left Up "},
                                                               {block, -1, "Up Left Down Right Up "},
                                                               {room, 1, "Up Left Down Right Up "},
                                                               {room, -1, "Up Right Down Left Up "}};
    for (const auto& [map, direction, states] : cases) {
        // Doubled braces come out as single ones, so only moveX is filled in.
        Enter(map, fmt::format(
                       "legend: {{x: {{base: Enemies/WallCrawler, components: {{WallCrawlerEnemy: {{moveX: {}}}}}}}}}",
                       direction));
        const auto crawler = First<WallCrawlerEnemy>();
        const float startY = crawler->Owner().Position().y;
        EXPECT_EQ(StatesOf(crawler, 5), states);
        // After a full round the height must match exactly, so turning the corners may not add up
        // to any drift.
        EXPECT_EQ(crawler->Owner().Position().y, startY);
    }
}

TEST_F(EnemyTest, ACrawlerThatFindsNoSurfaceLetsGo) {
    Enter(kYard, "legend: {x: {base: Enemies/WallCrawler}}");
    const auto crawler = First<WallCrawlerEnemy>();
    // This is the middle of the yard, with no tile near enough to hold on to.
    crawler->Owner().SetPosition({160, 80});
    crawler->CrawlVertical(160, 1, 1, false);
    EXPECT_EQ(crawler->State(), WallCrawlerEnemy::States::Normal);
}

TEST_F(EnemyTest, AWormKeepsToItsFloorHurtsOnTouchAndDiesWhenCrushed) {
    Enter(R"(
  ..........
  .P...r....
  .#..#####.
  ..........)");
    // The worm's floor reaches from x = 64 to 144, and it must turn before either end while
    // staying at y = 32. Moving it to y = 20 sinks it 12 units into the floor tile, which must
    // kill it.
    Play(R"(until field Worm SceneObject.x > 130
        until field Worm SceneObject.x < 78
        expect field Worm SceneObject.y = 32
        set player.x = 80
        until player.health = 2 within 5
        set field Worm SceneObject.position = [88,20]
        until field Worm Health.dead = true within 2
        until count Worm = 0)");
}

TEST_F(EnemyTest, AGhostDriftsBetweenThePointsWhereItWasPutAndRestsWhileTheHeroIsFar) {
    Enter(R"(
  ..............................................
  .P........g...................................
  ##############################################)");
    // The ghost is put at x = 168 and must pass 124 and 212, which are 44 units to either side.
    // With the hero at 720 it is switched off, and it must take up its drift again once he is
    // back.
    Play(R"(until field Ghost SceneObject.x < 124 within 300
        until field Ghost SceneObject.x > 212 within 400
        until field Ghost SceneObject.x < 124 within 400
        set field Player Health.isInfiniteHealth = true
        set player.x = 720
        frames 60
        expect field Ghost SceneObject.active = false
        set player.x = 40
        frames 60
        expect field Ghost SceneObject.active = true
        until field Ghost SceneObject.x > 212 within 400)");
}

TEST_F(EnemyTest, AKnightWindsUpChargesAndRests) {
    Enter(kYard, "legend: {x: {base: Enemies/DashingKnight}}");
    // Moving the hero to 200 leaves 96 units between him and the knight, and infinite health lets
    // him outlive the charge.
    Play("set field Player Health.isInfiniteHealth = true\nset player.x = 200");
    EXPECT_EQ(StatesOf(First<EnemyDashingKnight>(), 6),
              "Walk GroundDashPrepare GroundDash TransitionToRest Rest Walk ");
    Play("call DashingKnight Health.Kill\nexpect field DashingKnight EnemyDashingKnight.State = Dead");
    Play("until count DashingKnight = 0");
}

TEST_F(EnemyTest, AJumpingKnightLeapsAndLands) {
    Enter(kYard, "legend: {x: {base: Enemies/JumpingKnight}}");
    // The knight must rise more than 34 units above the floor and land at exactly the height it
    // started from.
    Play(R"(set field Player Health.isInfiniteHealth = true
        set player.x = 200
        until field JumpingKnight SceneObject.y > 50 within 6000
        until field JumpingKnight EnemyJumpingKnight.State = TransitionToRest within 60
        expect field JumpingKnight SceneObject.y = 16)");
}

TEST_F(EnemyTest, ATurretOnlyShootsAtWhatItSeesAndItsBoltFollows) {
    Enter(kYard, "legend: {x: {base: Enemies/LavaWorm}}");
    // From his start the hero is 256 units away and must not be shot at in 400 frames; at 210 only
    // 86 units are left. The scale of -1 means that the worm has turned to the left, towards him.
    Play(R"(frames 400
        expect count Projectile_LavaOrb = 0
        set player.x = 210
        until count Projectile_LavaOrb = 1
        expect field LavaWorm SceneObject.scale = "[-1, 1]"
        until player.health = 2 within 120)");
}

TEST_F(EnemyTest, AGraveLetsOutAWaveWhileTheHeroIsNearAndItGoesWithTheLevel) {
    // Only the template list of the grave's Zone child is replaced; the rest of the grave stays as
    // its base has it.
    Enter(kYard,
          "legend: {x: {base: Enemies/GraveSpawner, children: {Zone: {components: {EnemySpawnerOnTrigger: "
          "{EnemyTemplates: Enemies/Slime}}}}}}");
    // Two slimes must come soon after the hero arrives, and a third only after a pause of about
    // 900 frames. Entering another level must take them all away.
    Play(R"(set field Player Health.isInfiniteHealth = true
        frames 400
        expect count Slime = 0
        set player.x = 220
        until count Slime = 1 within 3
        until count Slime = 2 within 245
        frames 890
        expect count Slime = 2
        until count Slime = 3 within 20
        level Corridor
        expect count Slime = 0)");
}

TEST_F(EnemyTest, TheSurvivalLevelsWavesBringTheKeepDown) {
    // Nobody defends the keep here, so its fall must come from the marauders alone. Infinite
    // health keeps the hero's death from ending the level first.
    Play(R"(options --editor --level Survival
        until flow = MainStatePlayLevel
        set field Player Health.isInfiniteHealth = true
        until count Marauder = 2
        until field Keep ScriptObjectHealth.health < 30 within 1500
        until field Survival SurvivalModeLevelManager.IsPlayerBaseAlive = false within 3000)");
}

TEST_F(EnemyTest, TheQuestIsRecordedAtOnceAndTheWizardTellsTheGraphOnTheHerosReturn) {
    // The gate switches itself off when it hears door.open, so the number of gates shows whether
    // the event has been sent.
    WriteData("Graphs/Gate.yaml", "on door.open: [SetActive: {Object: $self, Active: false}]");
    Enter(R"(
  #..............#
  #.Q....P.....qx#
  ################)",
          R"(legend:
  x: {name: Gate, components: {FlowGraphOwner: {graph: Graphs/Gate}}}
  Q: {base: Friends/QuestGiver, components: {QuestGiver: {ItemToMonitor: q, InteractableObject: x, InteractableEvent: door.open}}})");
    // Taking the item must save the quest while the gate is still there. The event may go out only
    // when the hero is back at the quest giver, and then the gate goes and the closing popup
    // appears.
    Play(R"(hold left 40
        expect count QuestPopup = 1
        hold right 110
        until save Darizarid.1.2 = true within 15
        expect count QuestPopup = 0
        expect count Gate = 1
        hold left 110
        expect count Gate = 0
        expect count QuestOverPopup = 1)");
}

}  // namespace
}  // namespace tarvock
