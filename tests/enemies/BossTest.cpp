/*
 * Plays the boss fights in the running game and checks which states a boss goes through, how long
 * it stays in each and what its attacks do. Enter loads the tenth level of a world and keeps its
 * boss in the fixture; Watch then steps the game frame by frame and gathers a Fight, whose counts
 * the tests compare with expected shares and times. Enter must come before Watch, which reads the
 * boss that Enter found. The scripts given to Play run against the same game, so each line starts
 * from the situation the last one left.
 */
#include <gmock/gmock.h>

#include "actors/Entity.h"
#include "actors/health/Health.h"
#include "actors/player/Player.h"
#include "core/GameManager.h"
#include "engine/data/Type.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"

namespace tarvock {
namespace {

using testing::Each;

// The order matters: the boss of a world stands at the world's number less one, so Enter(2) looks
// for DarkKnight.
constexpr const char* kBosses[] = {"RedWizard", "DarkKnight", "FallenKing", "WizardKing"};

/// What a boss did over a long fight.
struct Fight {
    /// For each state, how many frames each stay in it took.
    std::map<std::string, std::vector<int>> stays;
    /// How often one state led to another.
    std::map<std::string, std::map<std::string, int>> changes;

    // Divides the changes by the finished stays. Watch adds one of each whenever a state ends, so
    // the shares out of one state add up to 1: 30 changes out of 100 stays give 0.3. A state that
    // never ended gives 0 / 0, which is not a number and fails any EXPECT_NEAR.
    double Share(const std::string& from, const std::string& to) {
        return static_cast<double>(changes[from][to]) / static_cast<double>(stays[from].size());
    }

    /// A timed state ends in the first frame that takes it past its time.
    void ExpectTime(const std::string& state, double seconds) {
        // Each accepts an empty list, so without this line a state that never came up would pass
        // the time check.
        ASSERT_FALSE(stays[state].empty()) << state;
        // At 60 frames a second, 0.6 seconds are 36 frames, and the bounds of 35.99 and 37.01 let
        // 36 or 37 through. The extra hundredth absorbs rounding in the product.
        EXPECT_THAT(stays[state],
                    Each(testing::AllOf(testing::Ge(seconds * 60 - 0.01), testing::Le(seconds * 60 + 1.01))))
            << state;
    }
};

class BossTest : public GameTest {
protected:
    void Enter(int world) {
        // Infinite health keeps the hero in the fight through minutes of attacks. Tests that need
        // him hurt switch it off again afterwards.
        Play(fmt::format("level World.{}.Level.10\nframes 1\nset field Player Health.isInfiniteHealth = true", world));
        boss = Use<Scene>().Find(kBosses[world - 1]);
    }

    /// Watches the boss while the hero keeps `height` above the floor, in the half of the arena that the boss is not
    /// in.
    Fight Watch(const std::string& component, const std::string& field, int seconds, float height = 0) {
        // The state is read by name through the type data, so one Watch serves every boss without
        // knowing its class. Both names must exist, because the results of the lookups are used at
        // once.
        const TypeInfo& type = *Types::Find(component);
        const auto stateNow = [&] { return std::get<std::string>(type.FindField(field)->get(type.On(*boss))); };
        Fight fight;
        std::string state = stateNow();
        // A state that is left in the first frame after it was noticed counts as a stay of 1, so
        // no stay is shorter than that. The first stay counts from the call and not from when the
        // state began.
        for (int frame = 0, stay = 1; frame < seconds * 60; ++frame, ++stay) {
            // The hero is put back before every frame and loses his speed, so neither falling nor
            // a blow moves him from one frame to the next. The arena's middle is at x = 208 and
            // its floor at y = 112; a height of 90 holds him at 202.
            GameManager::Me->Player->Owner().SetPosition({boss->Position().x < 208 ? 300.0f : 116.0f, 112 + height});
            GameManager::Me->Player->Speed = {};
            RunFrames(1);
            if (stateNow() == state) continue;
            // The exchange leaves 0 behind, and the loop's own step then makes it 1 for the new
            // state's first frame.
            fight.stays[state].push_back(std::exchange(stay, 0));
            ++fight.changes[state][stateNow()];
            state = stateNow();
        }
        // The stay still running at the end is left out, since its full length is not known.
        return fight;
    }

    // Replaced at each Enter, so it belongs to the level in play.
    Ref<SceneObject> boss;
};

TEST_F(BossTest, TheRedWizardTakesTurnsWithTwoAttacksAndEachIsAnnouncedAndHurts) {
    Enter(1);
    // The script waits for health to fall to 2 and then to 1, so infinite health has to go first.
    // Half a second into Fireball the swirl must show while no fireball exists, and half a second
    // after Starfall appears there must be no star yet. Waiting for Fireball a second time shows
    // that the attacks come round again.
    Play(R"(set field Player Health.isInfiniteHealth = false
        set field RedWizard Entity.MaxRun = 0
        until field RedWizard StateGraphOwner.state = Fireball
        frames 30
        expect count Boss_Telegraph_Swirl = 1
        expect count Projectile_BigFireball = 0
        until player.health = 2
        until count Starfall = 1
        frames 30
        expect count Projectile_Star = 0
        until count Projectile_Star = 3
        until player.health = 1 within 60
        until field RedWizard StateGraphOwner.state = Fireball)");
}

TEST_F(BossTest, TheDarkKnightChoosesAndTimesHisAttacks) {
    Enter(2);
    Fight fight = Watch("BossDarkKnight", "State", 700);
    // The first rest lasts 2 seconds, or 120 frames. Enter has already run a frame before Watch
    // starts to count, which the tolerance of 2 allows for.
    EXPECT_NEAR(fight.stays["Rest"].front(), 120, 2);
    // The three expected shares, 0.3, 0.3 and 0.4, add up to 1, so there is no room for a frequent
    // fourth way out of Rest.
    EXPECT_NEAR(fight.Share("Rest", "SpawnProjectilePrepare"), 0.3, 0.07);
    EXPECT_NEAR(fight.Share("Rest", "GroundDashPrepare"), 0.3, 0.07);
    EXPECT_NEAR(fight.Share("Rest", "AirDashStart"), 0.4, 0.07);
    EXPECT_NEAR(fight.Share("AirDashMoveToPlayer", "GroundDashPrepare"), 0.3, 0.1);
    fight.ExpectTime("SpawnProjectilePrepare", 0.6);
    fight.ExpectTime("SpawnProjectile", 0.2);
    fight.ExpectTime("GroundDashPrepare", 0.6);
    fight.ExpectTime("AirDashPauseMidAir", 0.3);
    fight.ExpectTime("TransitionToRest", 0.1);

    // The same fight goes on with a fresh tally. Only the hero's height differs, and it must lift
    // the share of projectiles from about 0.3 to about 0.8.
    Fight againstHighHero = Watch("BossDarkKnight", "State", 300, 90);
    EXPECT_NEAR(againstHighHero.Share("Rest", "SpawnProjectilePrepare"), 0.8, 0.1);
}

TEST_F(BossTest, TheFallenKingChoosesAndTimesHisAttacks) {
    Enter(3);
    Fight fight = Watch("BossFallenKing", "State", 900);
    EXPECT_NEAR(fight.Share("Rest", "GroundDashPrepare"), 0.3, 0.07);
    EXPECT_NEAR(fight.Share("Rest", "AirDashPrepare"), 0.4, 0.07);
    EXPECT_NEAR(fight.Share("Rest", "AirDashToArenaCenterPrepare"), 0.3, 0.07);
    fight.ExpectTime("AirDashPrepare", 0.15);
    fight.ExpectTime("GroundSwordsPrepare", 0.2);
    fight.ExpectTime("GroundSwordsTelegraph", 0.5);
    fight.ExpectTime("GroundSwordsAttack", 0.4);
    fight.ExpectTime("GroundSwordsUnderground", 0.5);

    // The hero goes to x = 24 while the king dives, and two waves must come of it. The swords rise
    // from 73 to 101, and killing the king while they are up must send them down to 63.
    Play(R"(until field FallenKing BossFallenKing.State = AirDashPrepare within 3000
        until field FallenKing BossFallenKing.State = AirDashMoveToGround
        set player.x = 24
        until count Projectile_GroundWave = 2 within 40
        until field FallenKing BossFallenKing.State = GroundSwordsTelegraph within 3000
        expect field FallenKing SceneObject.x = 208
        until field GroundSword SceneObject.y = 73 within 12
        until field GroundSword SceneObject.y = 101 within 45
        call FallenKing Health.Kill
        until field GroundSword SceneObject.y = 63 within 20)");
}

TEST_F(BossTest, TheWizardKingTimesHisAttacksAndOnlyShootsAtAHighHero) {
    Enter(4);
    Fight fight = Watch("BossWizardKing", "State", 600);
    fight.ExpectTime("MultiAngleFireballsTelegraph", 0.3);
    fight.ExpectTime("MultiAngleFireballsActivate", 1);
    fight.ExpectTime("MultiAngleFireballsExit", 0.8);
    fight.ExpectTime("DragonFireballActivate", 3);
    fight.ExpectTime("DragonBreathActivate", 3);
    fight.ExpectTime("SkeletonMagesTelegraph", 0.3);
    // A time of 0 allows up to 1.01 frames, and Watch counts at least 1, so this state must be
    // left in the very next frame.
    fight.ExpectTime("SkeletonMagesActivate", 0);
    EXPECT_EQ(fight.changes["Rest"]["SpawnProjectilePrepare"], 0);

    // The mages must not exist during their preparation. The heat must still be off 55 frames into
    // the breath, come on within the next 8 and be off again about half a second later.
    Play(R"(until field WizardKing BossWizardKing.State = SkeletonMagesPrepare within 9000
        expect count SummonedMage = 0
        until count SummonedMage = 2
        until field WizardKing BossWizardKing.State = DragonBreathActivate within 9000
        frames 55
        expect field Heat SceneObject.active = false
        until field Heat SceneObject.active = true within 8
        frames 29
        until field Heat SceneObject.active = false within 2)");

    Fight againstHighHero = Watch("BossWizardKing", "State", 500, 50);
    EXPECT_NEAR(againstHighHero.Share("Rest", "SpawnProjectilePrepare"), 0.6, 0.1);
    // This time is checked here because ExpectTime fails on a state that never came up, and the
    // first fight never went from Rest to the projectile attack.
    againstHighHero.ExpectTime("SpawnProjectileTelegraph", 0.6);
}

TEST_F(BossTest, TheTemplateBossPatrolsRestsWhenToldMarksAndThrowsItsFireballFromItsGraphAndDiesWithItsHealth) {
    Play("level TemplateBoss\nset field Player Health.isInfiniteHealth = true\nframes 30");
    const Ref<SceneObject> templateBoss = Use<Scene>().Find("Template");
    // The sign of the way walked from x = 280 tells which way the boss must face, so the test
    // holds for either direction.
    const float walked = templateBoss->Position().x - 280;
    EXPECT_NE(walked, 0);
    EXPECT_EQ(templateBoss->GetComponent<Entity>()->Facing, FacingOf(walked));
    // The frame counts bracket each time from both sides. The first rest ends between 115 and 125
    // frames after the call, the second already between 30 and 40, and Dead follows the kill after
    // 55 to 65.
    Play(R"(expect field Template BossTemplateScript.State = Walk
        until count TemplateMark = 1 within 240
        until count Projectile_BigFireball = 1 within 60
        until count TemplateMark = 0 within 60
        expect field Template BossTemplateScript.State = Walk
        call Template BossTemplateScript.GoToRestState
        frames 115
        expect field Template BossTemplateScript.State = Rest
        frames 10
        expect field Template BossTemplateScript.State = Walk
        call Template BossTemplateScript.GoToRestState
        frames 30
        expect field Template BossTemplateScript.State = Rest
        frames 10
        expect field Template BossTemplateScript.State = Walk
        call Template Health.TakeDamage 1
        expect played Sounds/SwordHit = 1
        frames 15
        call Template Health.Kill
        frames 55
        expect field Template BossTemplateScript.State = Walk
        frames 10
        expect field Template BossTemplateScript.State = Dead
        until flow = MainStateLevelEnded)");
}

TEST_F(BossTest, HealthFollowsTheDifficultyAndTheBarFollowsTheHealth) {
    for (const auto& [difficulty, health] : {std::pair("Easy", 28), std::pair("Casual", 32), std::pair("Hard", 40)}) {
        // The difficulty is saved before the level loads, because the boss must have its health as
        // soon as Enter returns.
        Play(fmt::format("set save Game.Difficulty = {}", difficulty));
        Enter(2);
        EXPECT_EQ(boss->GetComponent<Health>()->health, health) << difficulty;
        // All three values divide by 4 without a remainder, so the bar ends at exactly 0.75: 28
        // loses 7 and keeps 21.
        boss->GetComponent<Health>()->TakeDamage(health / 4);
        Play("expect field GameHUD/BossHealthBar/FillImage Image.fill = 0.75");
    }
}

TEST_F(BossTest, EachBossHurtsOnTouchAndItsDeathWinsTheLevelAndOpensTheNextWorld) {
    for (int world = 1; world <= 4; ++world) {
        Enter(world);
        // The hero is put on the boss's own x, so that touching it costs him a heart before the
        // boss is killed.
        Play(fmt::format("set field Player Health.isInfiniteHealth = false\nset player.x = {}", boss->Position().x));
        Play(fmt::format("until player.health = 2 within 3\ncall {} Health.Kill", boss->name));
        Play(fmt::format("until save Level.Won.Difficulty.{}.10 = Casual", world));
        // The fourth world is the last one, so there is no next world to ask about.
        if (world < 4) {
            EXPECT_TRUE(GameManager::Me->IsWorldUnlocked(world + 1));
        }
    }
}

TEST_F(BossTest, TheWizardHelpsExactlyWhenTheWorldsThreeQuestsAreDone) {
    // A frame has to run first, because the loop asks GameManager::Me before any level has been
    // entered.
    Play("frames 1");
    for (int world = 1; world <= 4; ++world) {
        for (int level = 1; level < 10; ++level) {
            if (!GameManager::Me->HasDarizaridsQuest(world, level)) continue;
            Enter(world);
            // Checked before each quest is marked as done, so in a world with three quests the
            // ally must be missing with 0, 1 and 2 of them completed.
            Play("frames 1\nexpect count Ally = 0");
            GameManager::Me->SetDarizaridsQuestCompleted(world, level);
        }
        Enter(world);
        Play("until field Ally/SpriteHolder SceneObject.active = true\nexpect field Ally SceneObject.y = 192");
        // Read once the ally is there. No command makes the hero strike, so a later drop must come
        // from the ally.
        const int health = boss->GetComponent<Health>()->health;
        Play(fmt::format("until field {} Health.health < {} within 3000", boss->name, health));
    }
}

}  // namespace
}  // namespace tarvock
