/*
 * Pins down how the hero moves, frame by frame, in the Gym level. Tests put him at a chosen spot,
 * play button scripts and compare the resulting positions, speeds and states with exact values.
 * Positions are whole pixels while speeds are per second, so a jump at 140 px a second shows up as
 * steps of 2 or 3 px. Within a test the steps build on each other, and many end with idle frames
 * so that he lands before the next try.
 */
#include <gmock/gmock.h>

#include "actors/player/Player.h"
#include "core/GameManager.h"
#include "support/GameTest.h"

namespace tarvock {
namespace {

using testing::ElementsAre;

class PlayerMovesTest : public GameTest {
protected:
    PlayerMovesTest() { Play("level Gym\nframes 30"); }

    static Player& Hero() { return *GameManager::Me->Player; }
    static Vec2 Position() { return Hero().Owner().Position(); }

    // Clearing the speed matters as much as the position, since a leftover fall or run would
    // change the distances that follow.
    void StandAt(Vec2 position) {
        Hero().Owner().SetPosition(position);
        Hero().Speed = {};
    }

    /// How far along one axis the hero is from where he began, after each frame with the buttons held.
    std::vector<int> Track(float Vec2::*axis, const std::string& buttons, int frames) {
        const float start = Position().*axis;
        std::vector<int> track;
        for (int frame = 0; frame < frames; ++frame) {
            Play(buttons.empty() ? "frames 1" : "hold " + buttons + " 1");
            track.push_back(RoundToInt(Position().*axis - start));
        }
        return track;
    }

    // Looks at 30 frames and is negative if he does nothing but fall.
    int HighestRise(const std::string& buttons) { return std::ranges::max(Track(&Vec2::y, buttons, 30)); }
};

TEST_F(PlayerMovesTest, ARunTakesSevenFramesToStartAndToStop) {
    // The second track goes on from the running hero, so it shows him sliding 5 px further after
    // the button is released.
    EXPECT_THAT(Track(&Vec2::x, "right", 10), ElementsAre(0, 1, 2, 3, 4, 6, 8, 9, 11, 13));
    EXPECT_THAT(Track(&Vec2::x, "", 8), ElementsAre(1, 3, 3, 4, 4, 5, 5, 5));
}

TEST_F(PlayerMovesTest, AHeldJumpRisesAtFullSpeedForAFifthOfASecond) {
    EXPECT_THAT(Track(&Vec2::y, "jump", 24), ElementsAre(2, 5, 7, 9, 12, 14, 16, 19, 21, 23, 26, 28, 30, 32, 34, 36, 37,
                                                         38, 39, 40, 40, 40, 40, 40));
}

TEST_F(PlayerMovesTest, ATappedJumpIsLowAndThereIsOneMoreInTheAir) {
    Play("hold jump 1");
    // A press of one frame rises 10 px, against 40 for a held one. The tracked frames have no
    // button down, so the jump after them is a new press.
    EXPECT_THAT(Track(&Vec2::y, "", 9), ElementsAre(2, 4, 6, 7, 8, 9, 10, 10, 10));
    EXPECT_GE(HighestRise("jump"), 38);
    // Releasing the button for a frame makes the next hold count as a third press.
    Play("frames 1");
    EXPECT_LT(HighestRise("jump"), 0) << "a third press does nothing";
}

TEST_F(PlayerMovesTest, AJumpKicksUpDustFromTheGroundAndARingOfAirInTheAir) {
    Play("hold jump 1\nframes 1\nexpect count Dust_Jump = 1\nexpect count Jump_Air = 0");
    Play("frames 12\nhold jump 1\nframes 1\nexpect count Dust_Jump = 1\nexpect count Jump_Air = 1");
}

TEST_F(PlayerMovesTest, AJumpMayComeALittleLateOrEarly) {
    // Without jumps in the air, a rise can only come from the jump off the ground that is being
    // tested.
    Hero().NumJumpsAllowedInAir = 0;
    for (const auto& [framesInAir, jumps] : {std::pair(4, true), std::pair(7, false)}) {
        StandAt({60, 48});
        // Moving him to x 120 takes the plank from under his feet without a jump. Four frames
        // later he may still jump, seven frames later not.
        Play(fmt::format("frames 2\nset player.x = 120\nframes {}\nhold jump 1", framesInAir));
        EXPECT_EQ(Hero().Speed.y > 0, jumps) << framesInAir;
        Play("frames 60");
    }
    for (const auto& [height, jumps] : {std::pair(4, true), std::pair(12, false)}) {
        StandAt(Vec2(120, 16 + 40));
        // The listed height is doubled: 4 means a press at y 24, 8 px above the floor, and 12 a
        // press at y 40. The early press is remembered until he lands, the earlier one is not, and
        // he is back at 16 when checked.
        Play(fmt::format("until player.y <= {}\nhold jump 12", 16 + height * 2));
        EXPECT_EQ(Position().y > 16, jumps) << height;
        Play("frames 60");
    }
}

TEST_F(PlayerMovesTest, ADashGoesInEightDirections) {
    struct Dash {
        const char* buttons;
        float height;
        Vec2 covered;
        Vec2 endSpeed;
    };
    // A dash covers 65 px, so a diagonal one covers 46 on each axis. On the ground, right and down
    // becomes 92 px along the floor, up becomes a diagonal, and down alone does not move him. The
    // last two rows name no side and go the way he faces, which is right after the row before
    // them; keep that order.
    const Dash dashes[] = {
        {"", 0, {65, 0}, {140, 0}},
        {"left", 0, {-65, 0}, {-140, 0}},
        {"up", 80, {0, 65}, {0, 105}},
        {"down", 80, {0, -65}, {0, -300}},
        {"right up", 80, {46, 46}, {99, 74}},
        {"left up", 80, {-46, 46}, {-99, 74}},
        {"right down", 80, {46, -46}, {212, -212}},
        {"left down", 80, {-46, -46}, {-212, -212}},
        {"right down", 0, {92, 0}, {140, 0}},
        {"up", 0, {46, 46}, {99, 74}},
        {"down", 0, {0, 0}, {140, 0}},
    };
    for (const Dash& dash : dashes) {
        const Vec2 start{150, 16 + dash.height};
        StandAt(start);
        Play(fmt::format("hold dash {} 13\nexpect player.state = Dash", dash.buttons));
        // One pixel of tolerance takes up the rounding to whole pixels.
        EXPECT_LE(Distance(Position() - start, dash.covered), 1) << dash.buttons << ToJson(Position() - start);
        Play("frames 1\nexpect player.state = Normal");
        EXPECT_LE(Distance(Hero().Speed, dash.endSpeed), 1) << dash.buttons;
        // A second press straight after the dash must not start another. The 60 frames then bring
        // him down and make the next dash possible.
        Play("hold dash 1\nexpect player.state = Normal\nframes 60");
    }
}

TEST_F(PlayerMovesTest, AWallHoldsHimSlowsHimAndThrowsHimOff) {
    StandAt({21, 200});
    Play("hold left 10");
    EXPECT_TRUE(Hero().IsPlayingAnim("WallSlide"));
    // Sliding takes him down 5 px in 6 frames. Pressing away from the wall, he clings to it for
    // nine frames before he comes off.
    EXPECT_THAT(Track(&Vec2::y, "left", 6), ElementsAre(-1, -2, -2, -3, -4, -5));
    EXPECT_THAT(Track(&Vec2::x, "right", 12), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2));

    StandAt({21, 120});
    Play("hold left 4\nhold left jump 1");
    // Left is still held, yet the jump throws him to the right.
    EXPECT_EQ(Hero().Speed, Vec2(50, 140));
    Play("hold left jump 1");
    EXPECT_GT(Hero().Speed.x, 100) << "the same press also jumps in the air";
}

TEST_F(PlayerMovesTest, HeHangsFromALedgeUntilHeJumpsOntoIt) {
    StandAt({250, 90});
    Play("hold right 40\nexpect player.state = LedgeGrab");
    // He hangs at y 75, and the jump brings him up to stand on the ledge at 96.
    EXPECT_EQ(Position(), Vec2(251, 75));
    Play("hold right jump 45\nexpect player.y = 96");
}

TEST_F(PlayerMovesTest, AnEdgeTooThinToHangBesideStopsHisHandsHalfATileOn) {
    StandAt({95, 99});
    Play("spawn World/Sliver 116 101\nhold right 60\nexpect player.state = LedgeGrab");
    EXPECT_EQ(Position(), Vec2(103, 81));
}

TEST_F(PlayerMovesTest, DownAndJumpDropsThroughAPlankButNotThroughTheGround) {
    StandAt({60, 48});
    // The first press lets him fall from the plank at 48 to the floor at 16. There the same
    // buttons give a normal jump: five frames rise 12 px, as in the held jump above, which makes
    // 28.
    Play("frames 2\nhold down jump 30\nexpect player.y = 16\nframes 1\nhold down jump 5\nexpect player.y = 28");
}

TEST_F(PlayerMovesTest, TheStatesThatOnlyDataEntersWork) {
    // Down has to stay held, since one frame without it returns him to Normal. While ducking his
    // collider is 14 high instead of 20.
    Play("hold down 1\ncall Player Player.ChangeState Ducking\nhold down 5\nexpect player.state = Ducking");
    EXPECT_EQ(Hero().myCollider->Bounds().Size().y, 14);
    Play("frames 1\nexpect player.state = Normal");
    EXPECT_EQ(Hero().myCollider->Bounds().Size().y, 20);

    StandAt({251, 80});
    Play(
        "call Player Player.ChangeState LedgeClimb\nframes 58\nexpect player.y = 80\nuntil player.state = Normal "
        "within 4");
    // During the climb his position does not change for 58 frames. When it ends he is 10 px
    // further right and 16 px higher.
    EXPECT_EQ(Position(), Vec2(261, 96));
}

}  // namespace
}  // namespace tarvock
