/*
 * Lets enemies fight, walk and die in the arena. The first test takes them through a whole life:
 * hurting an idle hero, losing a heart per sword blow, then dying with sound, effect and loot. The
 * others check that walkers stay on their shelf and that arrows and dead enemies can be stopped
 * from hurting the hero. Enemies are spawned by name and their own behaviour runs with the frames,
 * so the scripts wait for an event up to a limit instead of for an exact frame.
 */
#include "engine/scene/Scene.h"
#include "support/ArenaTest.h"
#include "ui/hud/HealthBar.h"

namespace tarvock {
namespace {

using GraphEnemiesTest = ArenaTest;

TEST_F(GraphEnemiesTest, EachHurtsAnIdleHeroAndFallsToTheSwordLeavingLoot) {
    const std::pair<const char*, Vec2> enemies[] = {{"Slime", {12, 0}},    {"SkeletonWarrior", {-55, 0}},
                                                    {"Archer", {-110, 0}}, {"Lobber", {90, 0}},
                                                    {"Bat", {60, 40}},     {"Ghost", {40, 0}},
                                                    {"Mage", {100, 0}}};
    for (int deaths = 1; const auto& [name, offset] : enemies) {
        SCOPED_TRACE(name);
        Enter();
        // The Entity may sit on a child of the spawned object, so the search includes children.
        const Ref<Entity> enemy = Spawn(std::string("Enemies/") + name, offset)->GetComponentInChildren<Entity>();
        // The hero has 3 hearts and does nothing; the enemy gets 240 frames to take one.
        Play("until player.health = 2 within 240");

        // From here on only the enemy may lose hearts, or the hero could die before the tougher
        // ones do.
        Hero().healthBase->SetInvincible(100);
        for (int hearts = enemy->healthBase->health; hearts > 0; --hearts) {
            // Knockback and the enemy's own walking move it between blows, so it is put back
            // within reach of the sword each time.
            enemy->Owner().SetPosition(kStart + Vec2{20, 0});
            Play("press attack\nframes 8");
            // A missed or doubled blow ends the test here, since the remaining count would no
            // longer match the enemy's health.
            ASSERT_EQ(enemy->healthBase->health, hearts - 1);
            EXPECT_TRUE(enemy->GetComponentInChildren<HealthBar>()->IsRunning());
            if (enemy->FallDueToGravity) {
                // The enemy stands to the right of the hero, so being knocked away means a
                // positive speed.
                EXPECT_GT(enemy->Speed.x, 0);
            }
            Play("frames 12");
        }
        // The count of played sounds runs on across the enemies, so the first death expects 1, the
        // second 2, and a death that sounds twice is noticed.
        Play(fmt::format("expect played Sounds/EnemyDeath = {}\nuntil count Death_Enemy = 1 within 60\nframes 3",
                         deaths++));
        EXPECT_FALSE(enemy);
        // Loot is recognised by a root object whose name ends in Physics, such as the gem
        // GemRedPhysics.
        EXPECT_TRUE(std::ranges::any_of(Use<Scene>().Roots(),
                                        [](const SceneObject* object) { return object->name.ends_with("Physics"); }));
    }
}

TEST_F(GraphEnemiesTest, WalkersKeepToTheirShelfEvenWithTheHeroInSight) {
    for (const char* name : {"Slime", "SkeletonWarrior", "Lobber"}) {
        SCOPED_TRACE(name);
        Enter();
        Hero().healthBase->SetInvincible(100);
        const Ref<SceneObject> enemy = Spawn(std::string("Enemies/") + name, Vec2{384, 144} - kStart);
        // Starts as a single point and grows to include every later position. Even one frame off
        // the shelf leaves a height above 0, however the walker ends up.
        Rect way{enemy->Position(), enemy->Position()};
        for (int frame = 0; frame < 1200; ++frame) {
            // For the second half he hangs in the air beside the shelf.
            if (frame > 600) Hero().Owner().SetPosition({318, 150});
            RunFrames(1);
            way = way.Including(enemy->Position());
        }
        EXPECT_EQ(way.Size().y, 0);
        // Guards against passing by standing still: the walker must have covered more than 40 px.
        EXPECT_GT(way.Size().x, 40);
    }
}

TEST_F(GraphEnemiesTest, AnArrowCanBeCutDownAndTheDeadHurtNobody) {
    Enter();
    // The swing waits until the arrow is close enough to be struck. Afterwards the hero is set
    // onto a slime killed the same moment, and his 3 hearts show that neither hurt him.
    Play(R"(spawn Enemies/Archer 280 48
        until count Projectile_Arrow = 1
        until field Projectile_Arrow SceneObject.x < 204
        press attack
        frames 30
        spawn Enemies/Slime 200 48
        frames 1
        call Slime Health.Kill
        set player.x = 200
        frames 20
        expect player.health = 3)");
}

}  // namespace

}  // namespace tarvock
