/*
 * Runs small graphs written as YAML on a real object and watches their effects through a
 * Recorder's journal and number. Start writes the graph, makes an object "g" that owns it and
 * hands back the owner, to which the tests send events. The last test skips the object and loads
 * broken graphs directly, to see which line and which mistake the fault names.
 */
#include <gmock/gmock.h>

#include "engine/graph/GraphOwner.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "support/Recorder.h"

namespace tarvock {
namespace {

class GraphTest : public EngineTest {
protected:
    GraphTest() { Recorder::Prepare(); }

    // The graph file has to be written before Make, because the object's description refers to it.
    // The journal is emptied after the first frame, so that a test reads only what its own events
    // cause. The Recorder's number starts at 2, which the conditions in the graphs below count on.
    Ref<GraphOwner> Start(const std::string& graph) {
        WriteData("Graphs/Test.yaml", graph);
        const auto made = Make(R"(
name: g
components: {Recorder: {number: 2}, StateGraphOwner: {graph: Graphs/Test}}
children: {Lid: {}})");
        RunFrames(1);
        Recorder::TakeJournal();
        return made->GetComponent<GraphOwner>();
    }
};

TEST_F(GraphTest, ChainsBranchAndReachFieldsWithAnInstanceForEachOwner) {
    const std::string graph = R"(
variables: {open: false}
on toggle:
  - {Set: $open, To: {Not: $open}}
  - SetActive: {Object: Lid, Active: {Not: $open}}
  - If: {All: [$open, {Less: [{Get: Recorder.number}, 3]}]}
    Then: [{Set: Recorder.number, Of: $self, To: 5}]
    Else: [{Call: Recorder.Note, With: else}])";
    const auto first = Start(graph);
    const auto second = Start(graph);
    // The variable open turns true first, so Lid becomes inactive, and as 2 is less than 3 the
    // Then branch sets the number to 5. An event that no graph handles changes nothing.
    first->SendEvent("toggle");
    first->SendEvent("unheard.of");
    EXPECT_FALSE(first->Owner().Find("Lid")->IsActive());
    EXPECT_EQ(first->GetComponent<Recorder>()->number, 5);

    // Were the variable shared between owners, this toggle would turn it back to false and note
    // "else". The silence shows that the second owner began with its own false.
    second->SendEvent("toggle");
    EXPECT_EQ(Recorder::TakeJournal(), "");
    first->SendEvent("toggle");
    EXPECT_EQ(Recorder::TakeJournal(), "g:else");
}

TEST_F(GraphTest, StatesFollowEventsConditionsAndFinishing) {
    const auto owner = Start(R"(
states:
  Rest:
    go: [{on: wake, if: {Equal: [{Get: Recorder.number}, 0]}, to: Rest}, {on: wake, to: Stir}]
  Stir:
    enter: [Send: stirred, {Call: Recorder.Note, With: entered}]
    exit: [{Call: Recorder.Note, With: left}]
    go: [{on: stirred, to: Act}]
  Act:
    enter: [Wait: 1, {Call: Recorder.Note, With: acted}]
    go: [{on: finish, to: Rest}]
go: [{on: calm, to: Rest}])");
    // The number is 2, so the first "wake" transition fails its condition and the second leads to
    // Stir. "stirred" is sent before the note but handled only once entering is done, hence
    // "entered" before "left".
    owner->SendEvent("wake");
    EXPECT_EQ(Recorder::TakeJournal(), "g:entered g:left") << "an event sent while entering comes after";
    // At 0.9 seconds the wait of 1 still holds the owner in Act; 0.2 later it has ended, and
    // finishing the enter chain leads back to Rest.
    RunSeconds(0.9);
    EXPECT_EQ(owner->StateName(), "Act");
    RunSeconds(0.2);
    EXPECT_EQ(Recorder::TakeJournal(), "g:acted");
    EXPECT_EQ(owner->StateName(), "Rest");

    owner->SendEvent("wake");
    // "calm" is listed outside the states and so works from Act too. Two seconds are longer than
    // the wait, so "acted" would show up if the wait had outlived its state.
    owner->SendEvent("calm");
    RunSeconds(2);
    EXPECT_EQ(Recorder::TakeJournal(), "g:entered g:left") << "leaving a state ends its waits";
}

TEST_F(GraphTest, AGraphThatLoopsIsAFaultAndNotAHang) {
    // Handling "ping" sends "ping" again without end. Exactly one fault has to come out, however
    // often the event went round.
    Start("on ping: [Send: ping]")->Guarded([] { SendGraphEvent(*Use<Scene>().Find("g"), "ping"); });
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("circles")));
}

TEST_F(GraphTest, AMistakeIsNamedWhenTheGraphIsLoaded) {
    const std::pair<const char*, const char*> cases[] = {
        {"frame:\n  - Dance", "2: unknown node \"Dance\""},
        {"frame:\n  - Wait: {Secs: 1}", "2: unknown field \"Secs\""},
        {"frame:\n  - Wait: $self", "2: \"$self\" is not the kind of value"},
        {"frame:\n  - Wait: $time", "2: \"$time\" is no variable"},
        {"frame:\n  - {Call: Recorder.Note}", "2: \"Note\" takes 1"},
        {"frames: []", "1: unknown event \"frames\""},
        {"states:\n  A: {go: [{to: B}]}", "2: unknown state \"B\""},
    };
    for (const auto& [yaml, error] : cases) {
        WriteData("Graphs/Test.yaml", yaml);
        // All cases are written to one path, so the engine is restarted before the same name is
        // loaded again.
        Restart();
        // A broken graph gives an empty result and one fault instead of an exception that reaches
        // the caller.
        EXPECT_FALSE(Use<Resources>().TryLoad<Graph>("Graphs/Test"));
        EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr(std::string("Graphs/Test.yaml:") + error)));
    }
}

}  // namespace
}  // namespace tarvock
