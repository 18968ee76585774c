/*
 * Tests how the text of a template becomes objects: inheritance from a base, links and events
 * between objects, maps drawn with symbols, error messages and loading in the background. Most
 * tests write small files, build an object from them with Make and look at its parts. Recorder is
 * the component that gives them fields to fill and a journal of the calls it received.
 */
#include "engine/data/Template.h"

#include <gmock/gmock.h>

#include "engine/physics/Colliders.h"
#include "support/EngineTest.h"
#include "support/Recorder.h"

namespace tarvock {
namespace {

using testing::HasSubstr;

class TemplateTest : public EngineTest {
protected:
    TemplateTest() { Recorder::Prepare(); }

    // The restart makes sure that the file just written is read and not one kept from an earlier
    // case. If the load succeeds, the text returned matches none of the expected messages.
    std::string ErrorOf(const std::string& yaml) {
        WriteData("Broken.yaml", yaml);
        Restart();
        try {
            Use<Resources>().Load<Template>("Broken");
        } catch (const DataError& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(TemplateTest, ATemplateChangesOnlyWhatItNamesOfItsBase) {
    WriteData("Walker.yaml", R"(
tag: Enemy
components: {Recorder: {number: 1, link: Eye}, BoxCollider: {size: [4, 6]}}
children: {Eye: {at: [1, 2]}, Hat: {}})");
    // Recorder keeps the link from the base although its number changes, and Eye keeps its place
    // although it gains a tag.
    const auto made =
        Make("{base: Walker, components: {Recorder: {number: 7}}, children: {Eye: {tag: Big}, Hat: remove}}");
    const auto recorder = made->GetComponent<Recorder>();
    EXPECT_EQ(made->tag, "Enemy");
    EXPECT_EQ(recorder->number, 7);
    EXPECT_EQ(recorder->link->tag, "Big");
    EXPECT_EQ(recorder->link->Position(), Vec2(1, 2));
    EXPECT_EQ(made->GetComponent<BoxCollider>()->Size(), Vec2(4, 6));
    EXPECT_FALSE(made->Find("Hat"));
}

TEST_F(TemplateTest, LinksAndBindingsFindTheNearestMatch) {
    WriteData("Pair.yaml", R"(
children:
  Caller: {components: {Recorder: {link: Partner, event: [Partner Recorder.Note two words, Recorder.Note own]}}}
  Partner: {components: {Recorder: {}}})");
    // Both halves contain a Partner, so a search from the top could find the wrong one. The caller
    // on the right must find the one beside it.
    const auto made = Make("children: {Left: {base: Pair}, Right: {base: Pair}}");
    const auto caller = made->Find("Right/Caller")->GetComponent<Recorder>();
    EXPECT_EQ(caller->link, made->Find("Right/Partner"));
    // Empties the journal, so that only the calls of the event are compared.
    Recorder::TakeJournal();
    caller->event.Invoke();
    // The first binding names its target, the second means the caller itself. Everything after the
    // operation is one argument, spaces included.
    EXPECT_EQ(Recorder::TakeJournal(), "Partner:two words Caller:own");
}

TEST_F(TemplateTest, AMapBecomesTilesObjectsAndAreas) {
    WriteData("Things/Post.yaml", "{at: [0, 3], components: {Recorder: {}}}");
    const auto level = Make(R"(
children: {Solid: {}, Posts: {}, Edge: {}}
outline: Edge
map: |
  a.p.~
  .p~.~
  ##..#
fill: [["#", 4, 1]]
legend:
  "#": {tile: Solid}
  a: {components: {Recorder: {links: p}}}
  p: {base: Things/Post, group: Posts}
  "~": {name: Pool, area: true})");
    const auto solid = level->Find("Solid")->GetComponent<TileGrid>();
    // Rows count up from the bottom. The tile at {4, 1} comes from `fill`, since the map has a "~"
    // there.
    EXPECT_TRUE(solid->HasTile({1, 0}) && solid->HasTile({4, 1}) && !solid->HasTile({2, 0}));
    // The outline takes in the whole map: 5 by 3 cells of 16 units are 80 by 48.
    EXPECT_EQ(level->Find("Edge")->GetComponent<Collider>()->Bounds(), (Rect{{0, 0}, {80, 48}}));

    const auto& posts = level->Find("a")->GetComponent<Recorder>()->links;
    ASSERT_EQ(posts.size(), 2U);
    EXPECT_EQ(posts[0]->Owner().Path(), "Test/Posts/Post");
    // The upper post is in cell (2, 2): half a cell is added to x, giving 32 + 8 = 40, and the 3
    // of its own `at` to y, giving 32 + 3 = 35.
    EXPECT_EQ(posts[1]->Owner().Position(), Vec2(40, 35));
    // The two "~" above each other in the last column form one area from (64, 16) to (80, 48). The
    // filled cell still belongs to it, while the "~" in the third column does not.
    EXPECT_EQ(level->Children().back()->GetComponent<TileGrid>()->Bounds(), (Rect{{64, 16}, {80, 48}}));
}

TEST_F(TemplateTest, TheBackWallGoesOnBehindWhatStandsInItAndOverALoneEmptyCell) {
    // A cell holds only one symbol, so the map cannot show wall behind a coin or a plank. The wall
    // has to be filled in there, and in an empty cell that stands alone, but a wider gap must stay
    // open.
    const auto level = Make(R"(
children: {Wall: {}, Solid: {}, Plank: {}}
backdrop: [Wall, Solid]
map: |
  :o.o:..:o..
  :==::..::..
  ###########
legend:
  ":": {tile: Wall}
  "#": {tile: Solid}
  "=": {tile: Plank}
  o: {})");
    const auto wall = level->Find("Wall")->GetComponent<TileGrid>();
    const std::pair<Cell, bool> cells[] = {
        {{1, 2}, true},  {{2, 2}, true},  {{3, 2}, true}, {{1, 1}, true},  // coins round an empty cell, planks
        {{5, 2}, false}, {{6, 1}, false},                                  // a window two cells wide
        {{8, 2}, false}, {{9, 2}, false},                                  // the room's edge, with sky beyond
    };
    for (const auto& [cell, filled] : cells) EXPECT_EQ(wall->HasTile(cell), filled) << cell.x << ", " << cell.y;
}

TEST_F(TemplateTest, AMapObjectWithAnEmptyListOfBasesIsNamedAfterItsSymbol) {
    // With no base to lend its name, the object falls back on the symbol.
    EXPECT_TRUE(Make("map: |\n  b\nlegend:\n  b: {base: []}")->Find("b"));
}

TEST_F(TemplateTest, AMistakeIsNamedWithFileLineAndWord) {
    const std::pair<const char*, const char*> cases[] = {
        {"components:\n  Recorder:\n    numbr: 3", "Broken.yaml:3: unknown field \"numbr\""},
        {"components:\n  Recordr: {}", "Broken.yaml:2: unknown component \"Recordr\""},
        {"components:\n  Recorder: {number: many}", "Broken.yaml:2: expected a whole number, found \"many\""},
        {"components:\n  Recorder: {link: Nobody}", "Broken.yaml:2: found no SceneObject for the link \"Nobody\""},
        {"components:\n  Recorder: {event: [Recorder.Sing]}", "Broken.yaml:2: unknown operation \"Sing\""},
        {"components:\n  Recorder: {event: [Recorder.Note]}", "Broken.yaml:2: \"Recorder.Note\" takes 1"},
        {"tag: A\nlayr: Solid", "Broken.yaml:2: unknown key \"layr\""},
        {"tag: A\ntag: B", "Broken.yaml:2: \"tag\" is given twice"},
        {"layer: Soft", "Broken.yaml:1: unknown layer \"Soft\""},
        {"base: Nothing", "Broken.yaml:1: there is no resource \"Nothing\""},
        {"base: ../data/Broken", "Broken.yaml:1: there is no resource"},
        {"base: Broken", "Broken.yaml:1: \"Broken\" refers to itself"},
        {"map: |\n  ..\n  .x", "Broken.yaml:3: the legend has no \"x\""},
        {"map: |\n  ..\n  ...", "Broken.yaml:3: this row is 3 wide"},
        {"tag: A\nat: [1, 2", "Broken.yaml:"},
    };
    for (const auto& [yaml, error] : cases) EXPECT_THAT(ErrorOf(yaml), HasSubstr(error)) << yaml;
}

TEST_F(TemplateTest, ALoadCompletesOnALaterFrameAndOnlyForALivingRequester) {
    WriteData("Thing.yaml", "tag: A");
    const auto requester = SceneObject::Create("requester");
    std::vector<bool> found;
    const auto note = [&](const Asset<Template>& loaded) { found.push_back(loaded != nullptr); };
    Use<Resources>().LoadAsync<Template>("Thing", requester, note);
    Use<Resources>().LoadAsync<Template>("Missing", requester, note);
    Use<Resources>().LoadAsync<Template>("Thing", nullptr, note);
    // Even a resource that could be had at once must not be reported within the call.
    EXPECT_TRUE(found.empty());
    RunFrames(1);
    // The missing file is reported with a null asset, hence false. The third request has no living
    // requester, so its callback never runs.
    EXPECT_THAT(found, testing::ElementsAre(true, false));
}

}  // namespace
}  // namespace tarvock
