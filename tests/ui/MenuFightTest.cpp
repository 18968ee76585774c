#include "core/GameManager.h"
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
        expect field MenuHero SceneObject.x = -56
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
