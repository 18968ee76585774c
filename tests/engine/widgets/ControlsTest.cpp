/*
 * Plays input scripts against small canvases and checks focus, toggles, popups, scrolling and
 * touch controls. Show starts an empty scene and puts a canvas into it; ShowMenu builds the menu
 * that four of the tests share. Scripts then press, tap, drag or place fingers, and a tap that
 * cannot reach its target throws ScriptError, which the tests use to prove that something is
 * hidden or blocked.
 */
#include "engine/input/InputSystem.h"
#include "support/GameTest.h"

namespace tarvock {
namespace {

class ControlsTest : public GameTest {
protected:
    void Show(const std::string& canvas) {
        Play("options --editor --scene Empty\nframes 1");
        Make(canvas);
        // Gives the new canvas a frame before a script acts on it.
        Play("frames 1");
    }

    /// Two tabs above a list that shows two of its five entries; below, a button that opens a popup.
    void ShowMenu() {
        // The template must exist before Show, since the canvas names it as the base of its tabs
        // and entries.
        WriteData("Entry.yaml", "components: {Widget: {size: [50, 20]}, Toggle: {}}");
        Show(R"(
            components: {Canvas: {}}
            children:
              Tabs:
                at: [0, 40]
                components: {Row: {}, ToggleGroup: {}}
                children:
                  Tab1: {base: Entry, components: {Toggle: {isOn: true}}}
                  Locked: {base: Entry, components: {Toggle: {interactable: false}}}
                  Tab2: {base: Entry}
              List:
                components: {Widget: {size: [110, 20]}, ScrollView: {}}
                children:
                  Entries:
                    components: {Widget: {anchor: Left}, Row: {}}
                    children: {A: {base: Entry}, B: {base: Entry}, C: {base: Entry}, D: {base: Entry}, E: {base: Entry}}
              Open:
                at: [0, -40]
                components: {Widget: {size: [50, 20]}, Button: {onClick: [Popup SceneObject.SetActive true]}}
              Popup:
                active: false
                components: {Modal: {}}
                children:
                  Close:
                    at: [0, 100]
                    components:
                      Widget: {size: [50, 20]}
                      Button: {cancel: true, onClick: [Popup SceneObject.SetActive false]})");
    }
};

TEST_F(ControlsTest, TheFocusMovesByGeometrySkipsWhatIsDisabledAndScrollsItsList) {
    ShowMenu();
    // Right goes from Tab1 past Locked to Tab2. E begins outside the view, so the tap on it works
    // because moving the focus there has scrolled the list; the 30 frames give the scrolling time.
    Play(R"(
        expect focus = Tab1
        press up right
        expect focus = Tab2
        press down
        expect focus = B
        hold right 60
        expect focus = E
        frames 30
        tap E
        press PadDown
        expect focus = Open)");
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
    ShowMenu();
    // Submitting Tab2 again leaves it on, because its group needs one toggle on, and tapping
    // Locked changes nothing. A belongs to no group, so the tap turns it on and the submit turns
    // it off.
    Play(R"(
        tap Tab2
        expect field Tab1 Toggle.isOn = false
        press submit
        tap Locked
        expect field Tab2 Toggle.isOn = true
        tap A
        press submit
        expect field A Toggle.isOn = false)");
}

TEST_F(ControlsTest, AModalKeepsFocusAndPointerUntilItIsCancelled) {
    ShowMenu();
    // Close is the popup's one button, so down has nowhere else to go. Cancel works it through its
    // cancel flag, after which the focus returns to Open and Close can no longer be tapped.
    Play("tap Open\npress down\nexpect focus = Close");
    EXPECT_THROW(Play("tap Tab1"), ScriptError);
    Play("press cancel\nexpect focus = Open\ntap Tab1");
    EXPECT_THROW(Play("tap Close"), ScriptError);
}

TEST_F(ControlsTest, DraggingAListScrollsItWithoutPressingAndLeavingAButtonDoesNotClick) {
    ShowMenu();
    // D starts outside the view and becomes tappable once the drag has moved the list 120 to the
    // left.
    EXPECT_THROW(Play("tap D"), ScriptError);
    Play(R"(
        drag B -120 0
        expect field B Toggle.isOn = false
        tap D
        drag Open 100 0
        expect field Popup SceneObject.active = false)");
}

TEST_F(ControlsTest, SeveralFingersWorkTheTouchControlsAtOnce) {
    Show(R"(
        components: {Canvas: {}}
        children:
          Stick:
            components:
              Widget: {anchor: Left, size: [60, 60]}
              TouchStick: {horizontal: Move Horizontal, vertical: Move Vertical}
          Attack: {components: {Widget: {size: [20, 20]}, TouchButton: {action: Attack}}}
          Jump:
            at: [50, 0]
            components: {Widget: {size: [20, 20]}, TouchButton: {action: Jump}}
            children: {Region: {components: {Widget: {size: [40, 40]}, TouchRegion: {}}}})");
    const InputSystem& input = Use<InputSystem>();
    // Finger 2 lands 15 from the middle of Jump, outside its half width of 10 but inside the 20 of
    // its Region child, which widens the touch area.
    Play("finger 1 Stick 20 -20\nfinger 2 Jump 15 0\nframes 1");
    EXPECT_EQ(Vec2(input.Axis("Move Horizontal"), input.Axis("Move Vertical")), Vec2(1, -1));
    EXPECT_TRUE(input.WasPressed("Jump"));

    // The stick keeps its finger, even over a button.
    Play("finger 1 Attack\nframes 1");
    // Attack lies level with the stick and to its right, hence (1, 0). Jump is in its second
    // frame, so it is held but no longer newly pressed.
    EXPECT_EQ(Vec2(input.Axis("Move Horizontal"), input.Axis("Move Vertical")), Vec2(1, 0));
    EXPECT_TRUE(input.IsHeld("Jump") && !input.WasPressed("Jump") && !input.IsHeld("Attack"));

    // Unlike the stick, a button gives up its finger: sliding from Jump to Attack releases the one
    // and presses the other.
    Play("finger 1 up\nfinger 2 Attack\nframes 1");
    EXPECT_TRUE(input.WasPressed("Attack") && !input.IsHeld("Jump") && !input.IsHeld("Move Horizontal"));
}

}  // namespace
}  // namespace tarvock
