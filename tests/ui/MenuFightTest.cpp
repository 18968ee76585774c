#include "actors/Actor.h"
#include "core/GameManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/base/Random.h"
#include "engine/graphics/FollowCamera.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"
#include "world/camera/MainCamera.h"

namespace tarvock {
namespace {

int CountTree(const SceneObject& object) {
    int count = 1;
    for (const SceneObject* child : object.Children()) count += CountTree(*child);
    return count;
}

/// The level and whatever has been made loose since: all that lies outside the game's own scene.
int ObjectsOutsideTheMainScene() {
    const SceneObject* main = GameManager::Me->Owner().Root();
    int count = 0;
    for (const SceneObject* root : Use<Scene>().Roots()) {
        if (root != main) count += CountTree(*root);
    }
    return count;
}

/// Behind the title the hero fights on his own, with the real foes of the menu scene.
class MenuFightTest : public GameTest {
protected:
    MenuFightTest() { Play("until flow = MainStateMainMenu"); }
};

TEST_F(MenuFightTest, TheHeroThrowsJumpsAndStrikesUntilNoFoeIsLeftThenStandsIdle) {
    Play(R"(
        # The menu's keys are not his.
        hold right 20
        expect field MenuHero SceneObject.localPosition = "[-56, -70]"
        until field MenuHero MainMenuPlayerDemo.noMoreEnemies = true within 3600
        expect played Sounds/Throw > 2
        expect played Sounds/Jump > 0
        expect played Sounds/Swing > 0
        expect played Sounds/EnemyDeath = 4
        frames 600
        expect field MenuHero Player.State = Normal
        expect field MenuHero Player.moveX = 0
    )");
    // He is not the hero of a level: the game neither counts him nor follows him.
    EXPECT_EQ(GameManager::Me->Player, nullptr);
    EXPECT_EQ(MainCamera::Me->GetComponent<FollowCamera>()->Target(), nullptr);
}

TEST_F(MenuFightTest, AFireballStrikesTheSwordOutEvenWithNoFoeAbout) {
    Play(R"(
        frames 10
        expect field MenuHero Player.State = Normal
        spawn Projectiles/Projectile_FireBall -40 -58
        until field MenuHero Player.State = Attack within 30
    )");
}

// The camera drifts on behind the menus, and the fight keeps level with it on its own strip of ground.
TEST_F(MenuFightTest, TheCameraScrollsWhileTheHeroKeepsStandingOnTheGroundThatComesAlong) {
    SceneObject& scene = *GameManager::Me->Owner().Root();
    const SceneObject& camera = MainCamera::Me->Owner();
    const Ref<SceneObject> fight = scene.Find("MenuScenery/Fight");
    const Ref<Actor> hero = scene.Find("MenuHero")->GetComponent<Actor>();
    // A short round, so that the camera also jumps back to its start on the way.
    Play("set field MenuScenery MainMenuCameraAnimator.CamMaxX = 400");
    int wraps = 0;
    for (int frame = 1; frame <= 1000; ++frame) {
        const float before = camera.Position().x;
        Play("frames 1");
        const float x = camera.Position().x;
        wraps += x == 0;
        ASSERT_TRUE(x == before + 1 || x == 0) << "frame " << frame << ": from " << before << " to " << x;
        ASSERT_EQ(fight->Position().x, x) << "frame " << frame;
        const Vec2 feet = hero->Owner().LocalPosition();
        ASSERT_EQ(feet.x, -56) << "frame " << frame;
        ASSERT_TRUE(feet.y > -70 || (feet.y == -70 && hero->onGround)) << "frame " << frame << ": y " << feet.y;
    }
    EXPECT_EQ(wraps, 2);
}

// What the pool lets loose beside the fight drifts along with it; anything else made meanwhile stays where it is.
TEST_F(MenuFightTest, WhatThePoolLetsLooseKeepsItsPlaceBesideTheFightAndNothingElseIsCarried) {
    const Ref<SceneObject> fight = GameManager::Me->Owner().Root()->Find("MenuScenery/Fight");
    Ref<SceneObject> loose;
    ObjectPoolManager::Me->SpawnPooledObject(
        "Particles/Sword_Hit", [&](const Ref<SceneObject>& made) { loose = made; }, fight->Position() + Vec2(20, 10));
    const Ref<SceneObject> built = SceneObject::Create("Built", nullptr);
    built->SetPosition({5, 5});
    Play("frames 1");
    ASSERT_TRUE(loose && !loose->Parent());
    const Vec2 beside = loose->Position() - fight->Position();
    const float fightBefore = fight->Position().x;
    Play("frames 20");
    ASSERT_GT(fight->Position().x, fightBefore);
    EXPECT_EQ(loose->Position() - fight->Position(), beside);
    EXPECT_EQ(built->Position(), Vec2(5, 5));
}

// The level's draws, shots and loot must not depend on how long the title showed, nor on what its fight left.
TEST_F(MenuFightTest, ALevelBeginsTheSameHoweverLongTheFightRanBefore) {
    const auto levelAfter = [&](int framesInMenu) {
        Play(fmt::format("restart\nuntil flow = MainStateMainMenu\nframes {}\nlevel World.1.Level.2", framesInMenu));
        return std::pair(ObjectsOutsideTheMainScene(), Random::Value());
    };
    EXPECT_EQ(levelAfter(1), levelAfter(1500));
}

}  // namespace
}  // namespace tarvock
