/*
 * Drives scene objects through whole frames and compares what their components wrote down with the
 * expected order. Most tests build objects from short templates, run frames, and take the journal,
 * which empties it, so an expectation covers what happened since the last take. The cases cover
 * callbacks, dead references, transforms, routines and state machines.
 */
#include <gmock/gmock.h>

#include "engine/data/Type.h"
#include "engine/scene/StateMachine.h"
#include "support/EngineTest.h"
#include "support/Recorder.h"

namespace tarvock {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SceneTest : public EngineTest {
protected:
    SceneTest() { Recorder::Prepare(); }

    // Runs the first frame and throws away the journal, so that create, enable and start do not
    // show up in the caller's expectations.
    static Ref<Recorder> MakeStartedRecorder() {
        const auto recorder = Make("{name: a, components: {Recorder: {}}}")->GetComponent<Recorder>();
        RunFrames(1);
        Recorder::TakeJournal();
        return recorder;
    }
};

TEST_F(SceneTest, CallbacksComeInOrderAndOnlyToWhatIsActive) {
    const auto a = Make(R"(
name: a
components: {Recorder: {recordsFrames: true}}
children: {b: {active: false, components: {Recorder: {}}}})");
    EXPECT_EQ(Recorder::TakeJournal(), "a:create a:enable");
    a->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(Recorder::TakeJournal(), "a:disable");

    // Switching b on under an inactive parent calls nothing yet; its create waits until a is
    // switched on, and start waits for the next frame.
    a->Find("b")->SetActive(true);
    a->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(Recorder::TakeJournal(), "a:enable b:create b:enable a:start b:start a:frame a:frame");

    a->Destroy();
    // Destroy takes effect in the next frame, so until then the reference still holds.
    EXPECT_TRUE(a);
    RunFrames(1);
    EXPECT_EQ(Recorder::TakeJournal(), "a:disable b:disable a:destroy b:destroy");
    EXPECT_FALSE(a);
}

TEST_F(SceneTest, AnEmptyRefIsAFaultThatNamesTheObjectAndTheFrameGoesOn) {
    const auto recorder = MakeStartedRecorder();
    const auto gone = SceneObject::Create("gone");
    gone->Destroy();
    RunFrames(1);
    Make("{name: b, components: {Recorder: {recordsFrames: true}}}");
    EXPECT_FALSE(gone) << "a new object must not bring an old reference back to life";

    // The listener captures a reference that is already empty. The fault must name the object
    // whose event ran it, and b must still get its frame.
    recorder->event.AddListener([gone] { gone->SetActive(true); });
    RunFrames(1);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("a (Recorder): used an empty")));
    EXPECT_THAT(Recorder::TakeJournal(), HasSubstr("b:frame"));
}

TEST_F(SceneTest, ChildrenFollowMirroringAndRotationAndKeepTheirPlaceWhenMoved) {
    const auto root = Make(
        "{at: [10, 0], scale: [-1, 1], children: {arm: {at: [4, 2], rotation: 90, children: {hand: {at: [3, 0]}}}}}");
    const auto hand = root->Find("arm/hand");
    // The arm turns (3, 0) into (0, 3) and adds (4, 2), giving (4, 5); the root mirrors that to
    // (-4, 5) and adds (10, 0), giving (6, 5).
    EXPECT_NEAR(Distance(hand->Position(), {6, 5}), 0, 1e-4);
    hand->SetParent(nullptr);
    EXPECT_NEAR(Distance(hand->Position(), {6, 5}), 0, 1e-4);
    // Without a parent, the hand has to carry the root's mirroring in its own scale to look the
    // same.
    EXPECT_EQ(hand->LocalScale(), Vec2(-1, 1));
}

Routine NoteAfter(Ref<Recorder> recorder, Wait wait, std::string what) {
    co_await wait;
    recorder->Note(what);
}

Routine NoteTwiceThenSwitchOff(Ref<Recorder> recorder) {
    co_await NoteAfter(recorder, NextFrame(), "inner");
    recorder->Owner().SetActive(false);
    co_await NoteAfter(recorder, NextFrame(), "too-late");
}

TEST_F(SceneTest, RoutinesWaitOnTheirOwnClocks) {
    const auto recorder = MakeStartedRecorder();
    recorder->StartRoutine(NoteAfter(recorder, Seconds(0.2f), "game"));
    recorder->StartRoutine(NoteAfter(recorder, RealSeconds(0.5), "real"));
    recorder->StartRoutine(NoteAfter(recorder, NextFrame(), "stopped")).Stop();
    // At 60 frames a second 0.2 s of game time is 12 frames, so "game" is one frame short when
    // time stops. The real clock runs on and reaches 0.5 s at frame 11 + 19 = 30.
    RunFrames(11);
    Time::SetScale(0);
    RunFrames(19);
    EXPECT_EQ(Recorder::TakeJournal(), "a:real");
    Time::SetScale(1);
    RunFrames(1);
    EXPECT_EQ(Recorder::TakeJournal(), "a:game");
}

TEST_F(SceneTest, ARoutineEndsWhenItSwitchesItsOwnObjectOff) {
    const auto recorder = MakeStartedRecorder();
    const RoutineHandle routine = recorder->StartRoutine(NoteTwiceThenSwitchOff(recorder));
    RunFrames(1);
    // Switching the object on again must not revive the routine, or "too-late" would follow.
    recorder->Owner().SetActive(true);
    RunFrames(3);
    EXPECT_EQ(Recorder::TakeJournal(), "a:inner a:disable a:enable");
    EXPECT_FALSE(routine.IsRunning());
}

struct Door final : Component {
    enum class States { Shut, Opening };

    Door() {
        fsm.Define(States::Shut).Enter(&Door::Shut_Enter);
        fsm.Define(States::Opening).Enter(&Door::Opening_Enter).Exit(&Door::Opening_Exit);
    }
    void Shut_Enter() { story += "shut "; }
    void Opening_Exit() { story += "exit "; }
    Routine Opening_Enter() {
        co_await Seconds(1);
        story += "opened ";
    }

    StateMachine<States> fsm{*this};
    std::string story;
};

TEST_F(SceneTest, OnlyAnOverwritingTransitionInterruptsAnEnterRoutine) {
    for (const auto& [transition, story] :
         {std::pair(Transition::Default, "opened exit shut "), std::pair(Transition::Overwrite, "exit shut ")}) {
        const auto door = SceneObject::Create("door")->AddComponent<Door>();
        door->fsm.ChangeState(Door::States::Opening);
        // The change comes while Opening_Enter still waits out its second. By default Shut waits
        // for it to finish; overwriting drops it, so "opened" is missing, but Exit still runs.
        door->fsm.ChangeState(Door::States::Shut, transition);
        RunSeconds(2);
        EXPECT_EQ(door->story, story);
    }
}

}  // namespace
}  // namespace tarvock
