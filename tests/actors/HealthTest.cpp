/*
 * Covers how hearts are lost, kept and regained by enemies and by the hero. The fixture loads the
 * Gym level, and MakeEnemy builds a bare enemy beside the hero, so blows can come from the real
 * sword or from direct calls. Time matters in these tests: a hit is followed by a short gap in
 * which further damage is refused, and the frames played between two steps decide on which side of
 * it they fall.
 */
#include "actors/health/Health.h"

#include "actors/player/Player.h"
#include "actors/sensors/HitBoxManager.h"
#include "core/GameManager.h"
#include "support/GameTest.h"

namespace tarvock {
namespace {

class HealthTest : public GameTest {
protected:
    HealthTest() { Play("level Gym\nframes 5"); }

    static Player& Hero() { return *GameManager::Me->Player; }

    /// An enemy of that many hearts, a step to the hero's right.
    Ref<Health> MakeEnemy(int hearts) {
        const auto enemy = Make(fmt::format(R"(
tag: Enemy
at: [140, 16]
components:
  Entity: {{CanGetKnockedBack: true}}
  BoxCollider: {{size: [10, 20], offset: [0, 10]}}
  Health: {{maxHealth: {}}}
  WeaponRange: {{}}
children: {{SpriteHolder: {{}}}})",
                                            hearts));
        // The frame lets the new enemy start up. Only maxHealth is given in its data, and health
        // is read after this.
        Play("frames 1");
        return enemy->GetComponent<Health>();
    }
};

TEST_F(HealthTest, EnemiesGrowWithTheWorldAndTheLevelToThreeTimesTheirHealth) {
    // World, level, designed hearts and expected hearts. The same 4 hearts become 7 in 1-9 and 9
    // in 2-1, and 3-10 reaches the full factor with 2 becoming 6. The level must be set before the
    // enemy is made.
    const int cases[][4] = {{1, 3, 1, 1}, {1, 4, 1, 2}, {1, 6, 1, 3}, {1, 9, 4, 7}, {2, 1, 4, 9}, {3, 10, 2, 6}};
    for (const auto& [world, level, designed, scaled] : cases) {
        GameManager::Me->SetWorldLevelNumberAndName(world, level);
        EXPECT_EQ(MakeEnemy(designed)->health, scaled) << world << "-" << level;
    }
}

TEST_F(HealthTest, OnlyTheSwordGetsThroughTheGapAndOnlyAKillThroughInvincibility) {
    const auto enemy = MakeEnemy(9);
    EXPECT_TRUE(enemy->TakeDamage(1));
    // Eleven frames are still within the gap, where even Kill is refused. The same moment lets a
    // blow through when the helper's last argument is true.
    Play("frames 11");
    EXPECT_FALSE(enemy->Kill());
    EXPECT_TRUE(enemy->TakeDamageHelper(1, false, false, true));

    enemy->SetInvincible(1);
    // Thirteen frames are enough for the gap to end while the invincibility still runs. Ordinary
    // damage fails because of it, Kill does not, and the dead enemy then refuses healing.
    Play("frames 13");
    EXPECT_FALSE(enemy->TakeDamage(1));
    EXPECT_TRUE(enemy->Kill());
    EXPECT_TRUE(enemy->dead);
    EXPECT_FALSE(enemy->TakeHeal(1));
}

TEST_F(HealthTest, ASwingHitsOnceKnocksBackAndMayBeCritical) {
    const auto enemy = MakeEnemy(20);
    Hero().MeleeAttackDamage = 3;
    Hero().MeleeCritMultiplier = 1.5f;
    // The plain blow takes 3 from 20. A chance of 2 is certain to be critical, and 3 * 1.5 = 4.5
    // counts as 4, leaving 13.
    for (const auto& [chance, healthLeft] : {std::pair(0.0f, 17), std::pair(2.0f, 13)}) {
        Hero().MeleeCritPercent = chance;
        // Clearing the speed makes sure the knockback measured below comes from this swing.
        enemy->GetComponent<Entity>()->Speed = {};
        Play("hold attack 4\nframes 30");
        EXPECT_EQ(enemy->health, healthLeft);
        EXPECT_EQ(enemy->GetComponent<Entity>()->Speed, Vec2(160, 190));
    }
    Play("hold left 2\nhold attack 4\nframes 30\nexpect player.health = 3");
    EXPECT_EQ(enemy->health, 13) << "the sword only reaches forwards";
}

TEST_F(HealthTest, AStrikeAskingForAShapeThatIsMissingUsesTheFallback) {
    const auto enemy = MakeEnemy(20);
    HitBoxManager& hitBox = *Hero().GetComponentInChildren<HitBoxManager>();
    // Without a collider path there is no shape for the strike to find, and the hit must still do
    // the normal damage. The critical chance is 0 so that this damage is exact.
    hitBox.SetColliderPath({});
    Hero().MeleeCritPercent = 0;
    hitBox.SetHitBox(2);
    Play("frames 2");
    EXPECT_EQ(enemy->health, 20 - Hero().MeleeAttackDamage);
}

TEST_F(HealthTest, ASwingParriesAnEnemysBlow) {
    const auto enemy = MakeEnemy(20)->GetComponent<Entity>();
    EXPECT_TRUE(enemy->IsReadyToAttack());
    // The enemy strikes while the swing is under way and does nothing. After 30 frames the swing
    // is over, and the same blow costs a heart.
    Play("hold attack 6");
    enemy->PerformEnemyMeleeAttack();
    Play("expect player.health = 3\nframes 30");
    enemy->PerformEnemyMeleeAttack();
    Play("expect player.health = 2");
}

TEST_F(HealthTest, TheTutorialsHeroCannotDie) {
    GameManager::Me->SetWorldLevelNumberAndName(1, 1);
    // Health goes from 3 to 2 to 1 and stays there, although TakeDamage still reports a hit. The
    // 70 frames let the hero's pause after a hit pass, so the next one is accepted.
    for (int healthLeft : {2, 1, 1, 1}) {
        EXPECT_TRUE(Hero().healthBase->TakeDamage(1));
        Play(fmt::format("frames 70\nexpect player.health = {}", healthLeft));
    }
}

TEST_F(HealthTest, WithoutASpawnPointTheHeroComesBackWhereItBegan) {
    const std::string start = Play("print player.x");
    // With no spawn point set, the place where he started is the one to return to. He walks away
    // first, so coming back can be told from never having moved.
    GameManager::Me->LevelSpawnPoint = nullptr;
    Play("hold right 30\ncall Player Health.Kill\nframes 120\nexpect flow = MainStatePlayLevel");
    EXPECT_EQ(Play("print player.x"), start);
}

TEST_F(HealthTest, AHeartWaitsUntilItIsNeededAndApplesBeyondThirtyStillCount) {
    // At full health the heart is touched but not taken, and the message appears once in spite of
    // several frames of contact. The hero then steps away, leaving it in place.
    Play("spawn Items/Heart 120 24\nframes 5\nset player.x = 200\nframes 2");
    EXPECT_EQ(Logged("Already at full health!"), 1);
    Hero().healthBase->TakeDamage(1);
    Hero().NumApples = 30;
    // The apple is put where the heart still waits, so one step picks up both. The hero's apples
    // stay at 30 while the level's count goes up by 1.
    Play("spawn Items/Apple 120 24\nset player.x = 120\nframes 5\nexpect player.health = 3");
    EXPECT_EQ(Hero().NumApples, 30);
    EXPECT_EQ(GameManager::Me->ApplesCollectedInLevel, 1);
}

}  // namespace
}  // namespace tarvock
