/*
 * Switches, shows and edits the on-screen touch controls of the HUD. GameManager holds the chosen
 * layout type, whose enumerator name is also the name of the child of ControlButtons that carries
 * the controls; CurrentControlsLayoutParent caches that child. FindControlWidgets has to run
 * before the rest, since the popups are later used without null checks. Saving, restoring and
 * resetting carry dragger positions between the scene and GameManager, keyed by layout and object
 * name.
 */
#include "core/GameManager.h"
#include "core/Utils.h"
#include "core/save/SaveGameManager.h"
#include "engine/widgets/AlphaGroup.h"
#include "engine/widgets/TouchControls.h"
#include "ui/controls/UIElementDragger.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {
namespace {

using Layout = GameManager::ControlLayoutTypes;

// Following next from entry 0 visits 1, 4, 5, 2, 3 and then 0 again. A new layout has to be linked
// into this ring, or the button can't reach it.
struct LayoutInfo {
    std::string_view label;
    Layout next;
};

/// In the order of the layouts' values. The button goes round the radial ones, the console ones, then the square ones.
constexpr std::array kLayouts{
    LayoutInfo{"Radial", Layout::RadialSmall},   LayoutInfo{"Radial Compact", Layout::ConsoleDefault},
    LayoutInfo{"Square", Layout::SquareSmall},   LayoutInfo{"Square Compact", Layout::RadialDefault},
    LayoutInfo{"Console", Layout::ConsoleSmall}, LayoutInfo{"Console Compact", Layout::SquareDefault},
};

/// A stored value that is no layout's counts as the first.
const LayoutInfo& InfoOf(Layout layout) {
    // A negative value turns into a huge unsigned one, so the single comparison below guards both
    // ends of the table.
    const auto index = static_cast<std::size_t>(layout);
    return index < kLayouts.size() ? kLayouts[index] : kLayouts[0];
}

// ShowTouchRegions takes only red, green and blue from these two colours.
constexpr Color kRegionWhileCustomizing{1, 0, 0};
constexpr Color kRegion{0, 0, 0};
constexpr float kLeastOpacity = 0.01f;

/// The movable controls that the layout shows, whether or not the layout itself is on the screen now.
std::vector<Ref<UIElementDragger>> ActiveDraggers(const SceneObject& layout) {
    std::vector<Ref<UIElementDragger>> found = layout.GetComponentsInChildren<UIElementDragger>();
    std::erase_if(found, [&layout](const UIElementDragger* dragger) {
        // Reads each object's own flag, from the dragger up to but not including the layout. A
        // control in a switched-off group is dropped, while one in a hidden layout stays. The loop
        // ends because the draggers found lie at or below the layout.
        for (const SceneObject* object = &dragger->Owner(); object != &layout; object = object->Parent()) {
            if (!object->IsActiveSelf()) return true;
        }
        return false;
    });
    return found;
}

}  // namespace

// GamePausePopup must be set before this runs. A second call would add the close listener again,
// as earlier ones aren't removed.
void UIGameHUD::FindControlWidgets() {
    ChooseControlLayoutPopup = Utils::FindChildObjectSingleDepth(&Owner(), "ChooseControlLayout");
    ControlButtons = Utils::FindChildObjectSingleDepth(&Owner(), "ControlButtons");
    CustomizeControlLayoutPopup = Utils::FindChildObjectSingleDepth(&Owner(), "CustomizeControlLayout");
    ControlsButtonPausePopup = Utils::FindChildComponent<Button>(GamePausePopup, "ControlsType");
    ControlLayoutButtonChooseControlPopup =
        Utils::FindChildObjectSingleDepth(ChooseControlLayoutPopup, "ControlsType")->GetComponent<Button>();
    ControlLayoutButtonTextChooseControlPopup =
        Utils::FindChildComponent<Label>(&ControlLayoutButtonChooseControlPopup->Owner(), "ControlsTypeText");
    // This object has two uses: its button closes the popup, and it gets the selection when the
    // popup opens.
    ButtonResumeOnChooseControlPopup = Utils::FindChildObject(ChooseControlLayoutPopup, "Resume");
    CloseButtonChooseControlPopup = ButtonResumeOnChooseControlPopup->GetComponent<Button>();
    CloseButtonChooseControlPopup->onClick.AddListener([this] { ShowChooseControlLayoutPopup(false); });
    SetupControlLayoutButton(*ControlLayoutButtonChooseControlPopup);
}

// The new type must be set before the refresh, which reads it back. From "Radial Compact" a click
// sets ConsoleDefault, and the text becomes "Controls: Console". The listener from
// SetupControlLayoutButton also refreshes through its callback, so RefreshControlsLayout has to
// bear being run twice in a row.
void UIGameHUD::ControlLayoutButtonClicked(const std::function<void()>& callback) {
    GameManager& game = *GameManager::Me;
    game.SetControlLayoutType(InfoOf(game.ControlLayoutType()).next);
    if (Me) Me->RefreshControlsLayout();
    if (callback) callback();
}

void UIGameHUD::SetControlLayoutButtonText(Label* text) {
    if (text) text->text = fmt::format("Controls: {}", InfoOf(GameManager::Me->ControlLayoutType()).label);
}

void UIGameHUD::SetupControlLayoutButton(Button& button) {
    // Clearing first lets the same button be set up again without one click moving on by two
    // layouts.
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([this] { ControlLayoutButtonClicked([this] { RefreshControlsLayout(); }); });
}

// Null if there are no control buttons or no child bears the layout's name; callers have to handle
// both.
Ref<SceneObject> UIGameHUD::CurrentLayoutObject() const {
    if (!ControlButtons) return nullptr;
    return Utils::FindChildObjectSingleDepth(ControlButtons, EnumName(GameManager::Me->ControlLayoutType()));
}

void UIGameHUD::RefreshControlsLayout() {
    if (!ControlButtons) return;
    // Switching all layouts off first leaves at most one on, whichever was showing before.
    for (SceneObject* layout : ControlButtons->Children()) layout->SetActive(false);
    CurrentControlsLayoutParent = CurrentLayoutObject();
    if (CurrentControlsLayoutParent) {
        CurrentControlsLayoutParent->SetActive(true);
        // The regions stay visible behind an open panel, so changing the layout there shows the
        // new one's regions at once.
        const bool isPanelOpen =
            GamePausePopup->IsActiveSelf() || ChooseControlLayoutPopup->IsActiveSelf() || IsCustomizeControlsMode();
        ShowTouchRegions(isPanelOpen);
    } else if (const auto fallback = Utils::FindChildObjectSingleDepth(ControlButtons, "RadialDefault")) {
        // CurrentControlsLayoutParent stays null in this case, so ShowTouchRegions does nothing.
        fallback->SetActive(true);
    }
    SetControlLayoutButtonText(ControlLayoutButtonTextChooseControlPopup);
}

void UIGameHUD::RestoreCurrentControlLayout() {
    const GameManager& game = *GameManager::Me;
    const Layout layout = game.ControlLayoutType();
    const Ref<SceneObject> layoutObject = CurrentLayoutObject();
    // Without the custom flag the controls keep the places they have in the scene.
    if (!game.HasCustomControlLayoutSet(layout) || !layoutObject) return;
    CurrentControlsLayoutParent = layoutObject;
    for (UIElementDragger* dragger : ActiveDraggers(*layoutObject)) {
        dragger->SetPosition(game.GetCustomLayoutButtonPos(layout, dragger->Owner().name));
    }
}

void UIGameHUD::SaveCurrentControlLayout() {
    GameManager& game = *GameManager::Me;
    const Layout layout = game.ControlLayoutType();
    CurrentControlsLayoutParent = CurrentLayoutObject();
    // Becomes true once a moved control has been stored. Saving with nothing moved therefore
    // leaves the custom flag as it was, whether set or not.
    bool hasStored = false;
    if (CurrentControlsLayoutParent) {
        for (UIElementDragger* dragger : ActiveDraggers(*CurrentControlsLayoutParent)) {
            if (!dragger->IsDirty()) continue;
            game.SetCustomLayoutButtonPos(layout, dragger->Owner().name, dragger->GetPosition());
            hasStored = true;
        }
    }
    if (hasStored) game.SetCustomControlLayoutSet(layout, true);
    SaveGameManager::Me->Save();
}

void UIGameHUD::ResetCurrentControlLayout() {
    GameManager& game = *GameManager::Me;
    const Layout layout = game.ControlLayoutType();
    if (const Ref<SceneObject> layoutObject = CurrentLayoutObject()) {
        game.SetCustomControlLayoutSet(layout, false);
        for (UIElementDragger* dragger : ActiveDraggers(*layoutObject)) {
            dragger->ResetToStartPos();
            const std::string& name = dragger->Owner().name;
            // A position that is already zero isn't written again.
            if (!game.GetCustomLayoutButtonPos(layout, name).IsZero()) game.SetCustomLayoutButtonPos(layout, name, {});
        }
    }
    SaveGameManager::Me->Save();
}

// Works on the cached parent, so that must be current before the call. The tint is applied when
// hiding too.
void UIGameHUD::ShowTouchRegions(bool show) const {
    if (!CurrentControlsLayoutParent) return;
    const Color tint = IsCustomizeControlsMode() ? kRegionWhileCustomizing : kRegion;
    for (const Ref<TouchRegion>& region : CurrentControlsLayoutParent->GetComponentsInChildren<TouchRegion>()) {
        region->SetVisible(show);
        // Each region needs an Image on its own object, as the result is used unchecked.
        const Ref<Image> picture = region->GetComponent<Image>();
        // Keeps the picture's transparency: at alpha 0.3 it becomes 1, 0, 0, 0.3 while
        // customizing.
        picture->color = tint.WithAlpha(picture->color.a);
    }
}

void UIGameHUD::ShowControlButtons(bool show) {
    HideAll();
    if (!ControlButtons) return;
    // Off a mobile device the buttons stay hidden even when show is true.
    ControlButtons->SetActive(show && Utils::IsMobileDevice());
    if (ControlButtons->IsActiveSelf()) {
        // An opacity of 0 becomes 0.01 and one of 1.5 becomes 1.
        ControlButtons->GetComponent<AlphaGroup>()->alpha =
            std::clamp(GameManager::Me->ControlsOpacity(), kLeastOpacity, 1.0f);
    }
}

void UIGameHUD::ShowChooseControlLayoutPopup(bool show) const {
    ShowPanel(*ChooseControlLayoutPopup, show);
    if (show) {
        // Bypasses the device check of ShowControlButtons, so the layout being chosen can be seen
        // anywhere. Closing the popup doesn't switch the buttons off.
        if (ControlButtons) ControlButtons->SetActive(true);
        Utils::SetUISelectedObject(ButtonResumeOnChooseControlPopup);
    }
    ShowTouchRegions(show);
}

void UIGameHUD::ShowQueuedChooseControlLayoutPopup() {
    // Reads and clears the request in one step. MainStatePlayLevel calls this after each pause and
    // respawn too, and the popup must not come back then.
    if (!std::exchange(QueueChooseControlLayoutPopup, false)) return;
    ShowChooseControlLayoutPopup(true);
}

void UIGameHUD::ShowCustomizeControlLayoutPopup(bool show) {
    HideAll();
    ShowPanel(*CustomizeControlLayoutPopup, show);
    // Runs on closing as well as on opening.
    CustomizeControlLayoutPopup->GetComponent<UICustomizeControlsPopupHelper>()->Initialize();
    if (show && ControlButtons) ControlButtons->SetActive(true);
    ShowTouchRegions(show);
}

}  // namespace tarvock
