/*
 * Tests clips, tracks, skeletons and particle effects on tiny data whose outcome can be read off
 * one pixel, one number or a list of words. The fixture first writes a sheet of three coloured
 * pixels and a skeleton of two bones, which the tests then name in the objects they make. PixelAt
 * tells by its colour which sprite stands at a place, and MakeSkeleton notes callbacks in `heard`
 * in the order they arrive. Time passes only through RunFrames and RunSeconds, so each check falls
 * on a chosen side of a change.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/graphics/Compositor.h"
#include "support/EngineTest.h"

namespace tarvock {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimationTest : public EngineTest {
protected:
    AnimationTest() {
        WriteData("Art/Dots.xpm", R"(/* XPM */
static const char* Dots[] = {"3 1 3 1", "r c #ff0000", "g c #00ff00", "b c #0000ff",
"rgb"};
)");
        // Each sprite is one pixel with its pivot in the lower left corner, so it fills the unit
        // square that starts at its object's position. Green.45 takes the place of Green when the
        // bone is turned by 45 degrees.
        WriteData("Art/Dots.yaml", R"(
            cell: [1, 1]
            pivot: [0, 0]
            sprites: {Red: 0, Green: 1, Green.45: 2}
            clips:
              Open: {frames: [0, 1], fps: 10, loop: false, next: Idle, events: {1: [SceneObject.SetActive false]}}
              Idle: {frames: [2], fps: 10}
              Once: {frames: [0, 1], fps: 10, loop: false})");
        // At rest the hand is at (1, 1) + (2, 0) = (3, 1). Swing lasts 0.2 seconds, and its second
        // half turns the arm and sends Hit with the text 2, which is noted as "Hit2".
        WriteData("Skeletons/Stick.yaml", R"(
            bones: {Arm: {at: [1, 1]}, Hand: {parent: Arm, at: [2, 0]}}
            slots: {Item: {bone: Hand, show: Red}}
            sheets: [Art/Dots]
            animations:
              Swing:
                - {for: 0.1, events: [Begin]}
                - {for: 0.1, move: {Arm: [0, 0, 90]}, events: [Hit 2]}
              Tilt: [{for: 0.1, move: {Hand: [0, 0, 45]}}])");
    }

    static Pixel PixelAt(Vec2 place) { return Use<Compositor>().CaptureWorld({place, place + Vec2(1, 1)}).At(0, 0); }

    Ref<SkeletonAnimation> MakeSkeleton() {
        const auto figure =
            Make("components: {SkeletonAnimation: {skeleton: Skeletons/Stick}}")->GetComponent<SkeletonAnimation>();
        figure->onEvent = [this](const SkeletonEvent& event) { heard.push_back(event.name + event.text); };
        figure->onComplete = [this](std::string_view name) { heard.push_back("complete " + std::string(name)); };
        figure->onEnd = [this](std::string_view name) { heard.push_back("end " + std::string(name)); };
        return figure;
    }

    // Alpha comes in the highest byte, followed by red, green and blue.
    static constexpr Pixel kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff;
    std::vector<std::string> heard;
};

TEST_F(AnimationTest, AClipCallsItsEventsAndLeadsToTheNext) {
    const auto object = Make("components: {SpriteRenderer: {}, ClipPlayer: {}}");
    const auto player = object->GetComponent<ClipPlayer>();
    player->Play(SpriteClip::Named("Art/Dots#Open"));
    EXPECT_EQ(PixelAt({}), kRed);
    // At 10 frames a second the second picture starts after 0.1 seconds, and its event switches
    // the object off.
    RunSeconds(0.15);
    EXPECT_FALSE(object->IsActive());
    object->SetActive(true);
    // This is longer than the 0.1 seconds that a picture lasts, so the clip must run out and hand
    // over to Idle.
    RunSeconds(0.15);
    EXPECT_TRUE(player->IsPlaying(SpriteClip::Named("Art/Dots#Idle")));

    player->Play(SpriteClip::Named("Art/Dots#Once"));
    RunSeconds(0.5);
    EXPECT_FALSE(player->IsPlaying(SpriteClip::Named("Art/Dots#Once")));
    // A clip that neither loops nor names a next one stops but leaves its last picture showing.
    EXPECT_EQ(PixelAt({}), kGreen);
}

TEST_F(AnimationTest, AParameterOpensAndClosesAPopupWhileTheGameIsPaused) {
    const auto popup = Make("base: UI/Widgets/Popup");
    const auto animator = popup->GetComponent<Animator>();
    const float& alpha = popup->GetComponent<AlphaGroup>()->alpha;
    // With time standing still for the game, the popup has to run on real time to open at all.
    Time::SetScale(0);
    // The second round shows that switching the popup off and on brings alpha back to 0, although
    // it had reached 1.
    for (int opening = 0; opening < 2; ++opening) {
        popup->SetActive(false);
        popup->SetActive(true);
        animator->SetBool("Show", true);
        EXPECT_EQ(alpha, 0);
        RunSeconds(0.3);
        EXPECT_EQ(alpha, 1);
    }
    animator->SetBool("Show", false);
    RunSeconds(0.3);
    EXPECT_EQ(alpha, 0);
}

TEST_F(AnimationTest, TracksAreRelativeToTheRestAndStatesLeadOn) {
    const auto object = Make(R"(
        at: [10, 0]
        components:
          SpriteRenderer: {}
          Animator: {sheet: Art/Dots, start: Rise, states: {Rise: {position: {0: [0, 0], 0.2: [0, 8]}, next: Idle}}})");
    // Six frames are 0.1 seconds, half of the track, so the object is 4 of its 8 units up.
    RunFrames(6);
    EXPECT_NEAR(object->Position().y, 4, 0.01);
    RunSeconds(0.2);
    EXPECT_EQ(object->GetComponent<Animator>()->CurrentState(), "Idle");
    // The last offset of the track stays in force: the object is 8 above its own (10, 0), and blue
    // is the picture of Idle.
    EXPECT_EQ(PixelAt({10, 8}), kBlue);
}

TEST_F(AnimationTest, ASkeletonTellsOfEventsCompletionsAndEnds) {
    const auto figure = MakeSkeleton();
    figure->Play("Swing", true);
    // One turn takes 0.2 seconds, so the second has begun but not reached its hit. Starting Swing
    // again cuts it off, hence "end Swing". The last run completes without an end, because nothing
    // replaces it.
    RunSeconds(0.25);
    figure->Play("Swing", false);
    RunSeconds(1);
    EXPECT_THAT(heard, ElementsAre("Begin", "Hit2", "complete Swing", "Begin", "end Swing",  //
                                   "Begin", "Hit2", "complete Swing"));
    EXPECT_EQ(figure->CurrentAnimation(), "Swing");
}

TEST_F(AnimationTest, AListenerMayStartAnotherAnimation) {
    const auto figure = MakeSkeleton();
    // This takes the place of the fixture's listener, so no completion is noted. The looping Swing
    // must end there, without a second Begin.
    figure->onComplete = [&](std::string_view) { figure->Play("Tilt", true); };
    figure->Play("Swing", true);
    RunSeconds(0.25);
    EXPECT_THAT(heard, ElementsAre("Begin", "Hit2", "end Swing"));
}

TEST_F(AnimationTest, BonesCarryTheirAttachments) {
    const auto figure = MakeSkeleton();
    EXPECT_EQ(PixelAt({3, 1}), kRed);
    figure->SetAttachment("Item", "Green");
    figure->Play("Swing", false);
    RunSeconds(0.15);
    // The arm's 90 degrees turn the hand's offset from (2, 0) to (0, 2), so the hand is at (1, 3).
    // The sprite turns with it and now reaches to the left of the hand, over the square that
    // starts at (0, 3).
    EXPECT_EQ(PixelAt({0, 3}), kGreen);
    figure->Play("Tilt", false);
    // No time passes after Play, so the new pose must apply at once, with the arm back at rest.
    EXPECT_EQ(PixelAt({3, 1}), kBlue);
    EXPECT_THAT([&] { figure->Play("Fly", true); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("\"Fly\"")));
}

TEST_F(AnimationTest, AnEffectReportsItsStopOnceItsChildrenAreDoneAndPlaysAgainWhenSwitchedOn) {
    const auto effect = Make(R"(
        components: {ParticleSystem: {clips: Art/Dots#Once}}
        children: {Sparks: {components: {ParticleSystem: {sprites: Art/Dots#Red, burst: 5, life: 0.5}}}})");
    int stops = 0;
    effect->GetComponent<ParticleSystem>()->onStopped = [&] { ++stops; };
    for (int round = 0; round < 2; ++round) {
        // The clip is over after 0.2 seconds, but the sparks live for 0.5. At 0.4 the stop must
        // still be waiting for them, and at 0.7 it must have come exactly once more.
        RunSeconds(0.4);
        EXPECT_EQ(stops, round);
        RunSeconds(0.3);
        EXPECT_EQ(stops, round + 1);
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

TEST_F(AnimationTest, WeatherIsUnderWayAtOnceAndLeavesTheGamesChanceAlone) {
    const float firstDraw = Random::Value();
    Restart();
    const auto rain = Make("components: {ParticleSystem: {sprites: Art/Dots#Red, rate: 20, life: 2, weather: true}}")
                          ->GetComponent<ParticleSystem>();
    RunFrames(1);
    // 20 particles a second that live for 2 seconds make 40, which must all be there after a
    // single frame.
    EXPECT_NEAR(rain->Count(), 40, 2);
    // The same first number as before the restart shows that the rain drew nothing from the game's
    // own generator.
    EXPECT_EQ(Random::Value(), firstDraw);
    rain->Stop();
    RunSeconds(2.1);
    EXPECT_FALSE(rain->IsPlaying());
}

}  // namespace
}  // namespace tarvock
