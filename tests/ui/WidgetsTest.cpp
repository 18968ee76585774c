/*
 * Tries single widgets on small scenes written out as text, without the game's own menus. Show
 * loads an empty scene, makes the canvas in it and runs a frame before the test goes on; ShowList
 * builds a scrolling grid on top of that. The tests then send input by script or move the focus,
 * and read the components' fields.
 */
#include "core/GameManager.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Focus.h"
#include "engine/widgets/Label.h"
#include "support/GameTest.h"
#include "ui/widgets/Widgets.h"

namespace tarvock {
namespace {

class WidgetsTest : public GameTest {
protected:
    void Show(const std::string& canvas) {
        Play("options --editor --scene Empty\nframes 1");
        Make(canvas);
        Play("frames 1");
    }

    /// A grid of entries in two rows, in a view that shows three columns.
    Ref<ScrollRectAutoScrollToSelection> ShowList(int entries) {
        std::string children;
        for (int i = 0; i < entries; ++i) children += fmt::format("E{}: {{base: Entry}}, ", i);
        // Each child names Entry as its base, so the file has to be written before Show makes the
        // list.
        WriteData("Entry.yaml", "components: {Widget: {size: [20, 20]}, Button: {}}");
        // Doubled braces are literal ones to fmt; only the columns and the children are filled in.
        // The column count is rounded up to fit two rows: 10 entries give 5 columns, 1 entry gives
        // 1.
        Show(fmt::format(R"(
            components: {{Canvas: {{}}}}
            children:
              List:
                components:
                  Widget: {{size: [60, 40]}}
                  ScrollView: {{followsFocus: false}}
                  ScrollRectAutoScrollToSelection: {{}}
                children:
                  Entries:
                    components: {{Widget: {{anchor: TopLeft}}, Grid: {{columns: {}}}}}
                    children: {{{}}})",
                         (entries + 1) / 2, children));
        return Use<Scene>().FindAll<ScrollRectAutoScrollToSelection>().at(0);
    }
};

TEST_F(WidgetsTest, TheGameButtonActsOnReleaseWithItsSoundEvenOffItself) {
    // Flag starts inactive, so the count of 1 below shows that the click came through, though the
    // drag lets go 60 away from a button only 20 high.
    Show(R"(
        components: {Canvas: {}}
        children:
          Go: {components: {Widget: {size: [40, 20]}, QuenmarCustomButton: {onClick: [Flag SceneObject.SetActive true]}}}
          Flag: {active: false}
          Flip:
            at: [0, -40]
            components: {Widget: {size: [40, 20]}, QuenmarCustomToggle: {interactable: false}})");
    Play(R"(
        drag Go 0 60
        expect count Flag = 1
        tap Flip
        expect field Flip QuenmarCustomToggle.isOn = false
        set field Flip QuenmarCustomToggle.interactable = true
        tap Flip
        expect field Flip QuenmarCustomToggle.isOn = true)");
}

TEST_F(WidgetsTest, AListScrollsToTheColumnOfTheFocusedEntryAndItsLastColumnToTheEnd) {
    const Ref<ScrollRectAutoScrollToSelection> list = ShowList(10);
    // The target is the entry's column over the last column. In 5 columns E7 stands in the second
    // row at column 7 - 5 = 2, which gives 2 / 4; E4 and E9 share column 4 and give 1.
    for (const auto& [entry, target] : {std::pair{"E7", 2 / 4.0f}, {"E4", 1.0f}, {"E9", 1.0f}, {"E0", 0.0f}}) {
        Use<Focus>().Select(Use<Scene>().Find(entry)->GetComponent<Selectable>());
        // No frame runs before the position is read, so the call itself must bring the list there.
        list->ScrollToSelected(true);
        EXPECT_FLOAT_EQ(Use<Scene>().Find("List")->GetComponent<ScrollView>()->NormalizedPosition().x, target) << entry;
    }
}

TEST_F(WidgetsTest, AListOfOneEntryStaysAtItsStart) {
    const Ref<ScrollRectAutoScrollToSelection> list = ShowList(1);
    Use<Focus>().Select(Use<Scene>().Find("E0")->GetComponent<Selectable>());
    // With a single column that share would be 0 / 0, and the position must still come out as 0.
    list->ScrollToSelected(true);
    EXPECT_EQ(list->SelectedIndex, 0);
    EXPECT_EQ(Use<Scene>().Find("List")->GetComponent<ScrollView>()->NormalizedPosition().x, 0);
}

TEST_F(WidgetsTest, TheHerosNameFillsEveryPlaceholderOnceAndAlphaSwingsInGameTime) {
    Play("frames 1");
    GameManager::Me->SetPlayerMale(false);
    // The hero's sex is set before the label is made, because the name is read from it without a
    // frame in between.
    const Ref<SceneObject> text = Make(R"(
        components:
          Label: {text: "{player}, {player}!"}
          ReplaceTextVariables: {}
          AlphaGroup: {}
          UIPingPongCanvasAlpha: {startVal: 0.2, endVal: 0.6})");
    EXPECT_EQ(text->GetComponent<Label>()->text, "Rovov, Rovov!");
    RunFrames(1);
    const float alpha = text->GetComponent<AlphaGroup>()->alpha;
    // The swing goes about the middle of 0.2 and 0.6, which is 0.4, by half their distance, 0.2.
    EXPECT_NEAR(alpha, 0.4f + std::sin(Time::Now() * 1.5) * 0.2f, 1e-4);
    Time::SetScale(0);
    RunFrames(30);
    EXPECT_EQ(text->GetComponent<AlphaGroup>()->alpha, alpha);
    // The scale is set by a static call and not on this scene, so it is put back lest time stand
    // still for what follows.
    Time::SetScale(1);
}

}  // namespace
}  // namespace tarvock
