/*
 * Feeds raw key and gamepad states into the InputSystem and reads them back through the
 * InputManager as a game would. What was fed is looked at after a frame has run, which is why Feed
 * does both. The last test needs no engine and checks how many frames a FramePacer calls due at
 * given times.
 */
#include "engine/input/InputSystem.h"

#include "core/InputManager.h"
#include "engine/sdl/FramePacer.h"
#include "support/EngineTest.h"

namespace tarvock {
namespace {

class InputTest : public EngineTest {
protected:
    // With false the gameplay keys respond and the menu keys don't; the test about categories
    // switches to true. Both members are ready by the time this body runs.
    InputTest() { manager->EnableDisableMaps(false); }

    void Feed(Key key, float amount) {
        input.FeedKey(key, amount);
        RunFrames(1);
    }

    InputSystem& input = Use<InputSystem>();
    Ref<InputManager> manager = Make("components: {InputManager: {}}")->GetComponent<InputManager>();
};

TEST_F(InputTest, APressIsSeenForOneFrameHoweverShortOrLongItIs) {
    // Press and release arrive before the same frame, and the press must not get lost between
    // them.
    input.FeedKey(Key::Space, 1);
    Feed(Key::Space, 0);
    EXPECT_TRUE(manager->GetJumpDown() && manager->GetJump());
    RunFrames(1);
    EXPECT_FALSE(manager->GetJumpDown() || manager->GetJump());

    Feed(Key::Z, 1);
    EXPECT_TRUE(manager->GetJumpDown());
    RunFrames(1);
    EXPECT_TRUE(!manager->GetJumpDown() && manager->GetJump());
}

TEST_F(InputTest, AStickCountsBeyondHalfAndLetsGoWhenItsPadIsPulledOut) {
    input.FeedGamepads({{"Pad"}});
    // Exactly 0.5 doesn't count yet; the stick has to go beyond it.
    for (const auto& [amount, direction] : {std::pair{0.3f, 0}, {0.5f, 0}, {0.7f, -1}}) {
        Feed(Key::StickLeft, amount);
        EXPECT_EQ(manager->GetHorizDirection(), direction) << amount;
    }
    EXPECT_EQ(input.LastDevice(), InputDevice::Gamepad);
    // No release is ever fed for the stick, which was last at 0.7, so losing the pad has to clear
    // it.
    input.FeedGamepads({});
    RunFrames(1);
    EXPECT_EQ(manager->GetHorizDirection(), 0);
}

TEST_F(InputTest, OnlyOneCategoryRespondsAndAKeyDoesNotActInBoth) {
    input.FeedKey(Key::Right, 1);
    Feed(Key::Escape, 1);
    EXPECT_TRUE(input.WasPressed("PauseMenu"));
    EXPECT_EQ(manager->GetUIHorizontalDirection(), 0);

    // Both keys are still held here. Escape has already acted as PauseMenu and must not cancel a
    // menu as well, whereas the held Right starts to steer the menu one frame later.
    manager->EnableDisableMaps(true);
    EXPECT_EQ(manager->GetHorizDirection(), 0);
    EXPECT_FALSE(input.WasPressed("UICancel"));
    RunFrames(1);
    EXPECT_FALSE(input.WasPressed("UICancel"));
    EXPECT_EQ(manager->GetUIHorizontalDirection(), 1);
}

TEST(FramePacer, KeepsItsRateCatchesUpALittleAndDropsTheRest) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    // At 50 frames a second one is due every 20 ms. By 79 those of 40 and 60 are outstanding, so 2
    // are due. At 5000 only 4 are made up for and the rest are dropped, and the next is due at
    // 5020.
    const std::pair<int, int> dueAtMillisecond[] = {{0, 1}, {10, 0}, {21, 1}, {79, 2}, {5000, 4}, {5019, 0}, {5020, 1}};
    for (const auto& [time, due] : dueAtMillisecond) {
        EXPECT_EQ(pacer.TakeDueFrames(start + std::chrono::milliseconds(time), 50), due) << time;
    }
}

}  // namespace
}  // namespace tarvock
