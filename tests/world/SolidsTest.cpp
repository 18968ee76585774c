/*
 * Rides the moving solids of one test level and compares positions after each single frame, where
 * a lag or a rounding slip of one pixel would show. The fixture loads the level, and RideAlong
 * puts the hero on a ride and records how far he strays from it. The other tests watch a platform
 * by itself: its steps of whole pixels, its turn at a bumper and its wait when it may not turn.
 */
#include <gmock/gmock.h>

#include "actors/player/Player.h"
#include "core/GameManager.h"
#include "engine/scene/Scene.h"
#include "support/GameTest.h"
#include "world/solids/MovingSolid.h"

namespace tarvock {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Eq;

class RideTest : public GameTest {
protected:
    RideTest() { Play("level Rides\nframes 2"); }

    static Player& Hero() { return *GameManager::Me->Player; }
    static SceneObject& Ride(std::string_view name) { return *Use<Scene>().Find(name); }
    static float Top(const SceneObject& ride) { return ride.GetComponent<Collider>()->Bounds().max.y; }

    /// Where the hero stands against the ride after each frame: across from its middle, and above its top.
    std::vector<Vec2> RideAlong(std::string_view name, int frames) {
        SceneObject& ride = Ride(name);
        // The hero's position is level with his feet, so the collider's top is where he stands.
        Hero().Owner().SetPosition({ride.Position().x, Top(ride)});
        Hero().Speed = {};
        std::vector<Vec2> offsets;
        for (int frame = 0; frame < frames; ++frame) {
            Play("frames 1");
            // The ride's position and top are read again after each frame, so an offset of zero
            // means that the hero moved exactly as far as the ride did.
            offsets.push_back(Hero().Owner().Position() - Vec2(ride.Position().x, Top(ride)));
        }
        return offsets;
    }
};

TEST_F(RideTest, AtThirtyPixelsASecondAPlatformTakesAPixelEverySecondFrame) {
    SceneObject& ride = Ride("Aslant");
    // A remainder left from the fixture's two frames would shift the pattern. From zero, half a
    // pixel a frame gives 0.5, which moves nothing, then 1.0, which moves one pixel.
    ride.GetComponent<MovingPlatform>()->movementCounter = {};
    const Vec2 start = ride.Position();
    std::vector<float> track;
    for (int frame = 0; frame < 8; ++frame) {
        Play("frames 1");
        track.push_back(ride.Position().x - start.x);
    }
    EXPECT_THAT(track, ElementsAre(0, 1, 1, 2, 2, 3, 3, 4));
}

TEST_F(RideTest, TheHeroRidesEveryKindWithoutJitterOrSinking) {
    // The slanting one is ridden through its bump, which turns it back on one axis while it goes on along the other.
    for (const auto& [name, frames] :
         {std::pair("Across", 90), {"Aslant", 150}, {"Lift", 90}, {"Block", 90}, {"Path", 90}}) {
        // Loading the level again puts every ride back at its start, so no pass depends on the one
        // before.
        Play("level Rides\nframes 2");
        const std::vector<Vec2> offsets = RideAlong(name, frames);
        EXPECT_THAT(offsets, Each(Eq(Vec2(0, 0)))) << name;
        EXPECT_TRUE(Hero().onGround) << name;
    }
}

TEST_F(RideTest, ABumperTurnsOneAxisBackWithASquashThatIsGoneInSixFrames) {
    const MovingPlatform& platform = *Ride("Aslant").GetComponent<MovingPlatform>();
    // Stops in the very frame of the bump, so that the squash is read from its first value. The
    // limit of 120 keeps a platform that never turns from hanging the test.
    for (int frame = 0; frame < 120 && platform.Speed.x > 0; ++frame) Play("frames 1");
    EXPECT_EQ(platform.Speed, Vec2(-30, 30)) << "only the blocked axis turns";
    EXPECT_EQ(platform.movementCounter.x, 0) << "what was less than a pixel is dropped at the bump";
    std::vector<float> squash{platform.SpriteScale.x};
    for (int frame = 0; frame < 5; ++frame) {
        Play("frames 1");
        squash.push_back(platform.SpriteScale.x);
    }
    // The stretch shrinks by 0.04 a frame, and the second 1.0 shows that it stops there instead of
    // going below.
    EXPECT_THAT(squash, testing::Pointwise(testing::FloatNear(0.001f), {1.16f, 1.12f, 1.08f, 1.04f, 1.0f, 1.0f}));
}

TEST_F(RideTest, WithoutTurningByItselfAPlatformWaitsAtItsBumperUntilToggled) {
    MovingPlatform& platform = *Ride("Across").GetComponent<MovingPlatform>();
    platform.AutoSwitchDirection = false;
    Play("frames 120");
    const float stopped = Ride("Across").Position().x;
    Play("frames 30");
    EXPECT_EQ(Ride("Across").Position().x, stopped);
    // A blocked platform keeps its speed and merely gains no ground, which leaves ToggleDirection
    // a direction to reverse.
    EXPECT_EQ(platform.Speed, Vec2(40, 0));
    platform.ToggleDirection();
    Play("frames 30");
    EXPECT_LT(Ride("Across").Position().x, stopped);
}

}  // namespace
}  // namespace tarvock
