#pragma once

#include "actors/buffs/BuffType.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "ui/FadingMessage.h"
#include "ui/UIScreenBase.h"
#include "ui/hud/HealthBar.h"

namespace tarvock {

class UIHealthBar;
enum class AdShowResult;

/// "COINS: " and the coins collected in the level, with the bonus after a plus when there is one.
std::string LevelCoinsText(int bonus);

/// Everything the player sees over a level. Its widgets are found by name; the counters are written by their owners.
class UIGameHUD final : public UIScreenBase {
public:
    static inline Ref<UIGameHUD> Me;
    /// How long a text usually stays on the banner.
    static constexpr float kMessageSeconds = 2;

    Ref<Label> ZezizCountText;
    Ref<Label> CoinCountText;
    Ref<Label> TreasureChestCountText;
    Ref<Label> RegularChestCountText;
    Ref<Label> PlayerLivesCountText;
    Ref<UIHealthBar> PlayerHealth;
    Ref<HealthBar> BossHealth;
    /// Show the popup that chooses a layout of the on-screen controls, once play starts.
    bool QueueChooseControlLayoutPopup = false;

    // UIGameHUD.cpp
    static void Describe(Type<UIGameHUD>& type);
    void OnRegistered() override;
    /// Puts everything as it is at the start of a level.
    void Initialize();
    void GameStarted() { Initialize(); }
    void UnloadLevel() const;
    /// Closes the panels and takes the buttons away. The stats and the banner stay.
    void HideAll();
    void ShowStats(bool show) const { StatsContainer->SetActive(show); }
    /// Only a mobile device has them.
    void ShowHUDButtons(bool show) const;
    void ShowBossHealthBar(bool show) const { BossHealth->Owner().SetActive(show); }
    void ShowMessageText(std::string_view text, float visibleDuration) { banner.Show(text, visibleDuration); }
    void HideMessageText() { banner.Hide(); }

    /// An id has one slot, however often it is shown.
    void ShowHidePickedItem(bool show, const std::string& itemId, const Sprite& sprite);
    void ResetAllPickedItems();

    // UIGameHUDWorld.cpp: what stands in the world rather than on the screen.
    void ShowCoinText(int amount, Vec2 position) const;
    void ShowZezizText(int amount, Vec2 position) const;
    void ShowDamageText(int damage, Vec2 position, bool isCriticalHit) const;
    void ShowBuffText(Vec2 position, BuffType buffType) const;
    /// A new bar, hidden, under that object.
    Ref<HealthBar> GetHealthBar(SceneObject& parent) const;

    // UIGameHUDPanels.cpp
    void ShowGamePausePopup(bool show);
    /// The panel of a level's results.
    void ShowGameOver(bool show);
    void ShowCameraPopup(bool show) const { ShowPanel(*CameraPopup, show); }
    void TakeCameraScreenshot();

    // On-screen controls: ui/controls/UIGameHUDControls.cpp.

    /// Moves on to the next layout, and refreshes the HUD's if it has one.
    static void ControlLayoutButtonClicked(const std::function<void()>& callback);
    static void SetControlLayoutButtonText(Label* text);
    void SetupControlLayoutButton(Button& button);
    void RefreshControlsLayout();
    void RestoreCurrentControlLayout();
    void SaveCurrentControlLayout();
    void ResetCurrentControlLayout();
    void ShowTouchRegions(bool show) const;
    void ShowControlButtons(bool show);
    void ShowChooseControlLayoutPopup(bool show) const;
    void ShowQueuedChooseControlLayoutPopup();
    void ShowCustomizeControlLayoutPopup(bool show);
    void OnPausePopupCustomizeControlsButtonClicked() { ShowCustomizeControlLayoutPopup(true); }
    bool IsCustomizeControlsMode() const {
        return CustomizeControlLayoutPopup && CustomizeControlLayoutPopup->IsActive();
    }
    bool IsChooseControlLayoutPopupShown() const { return ChooseControlLayoutPopup->IsActiveSelf(); }
    Ref<SceneObject> CurrentControlsLayout() const { return CurrentControlsLayoutParent; }

private:
    void FindControlWidgets();
    /// The current layout's object, or null.
    Ref<SceneObject> CurrentLayoutObject() const;
    void PreparePanels() const;
    void ShowResults() const;
    void ShowCoinResult(int bonus) const;
    void ShowNewItemNotice(bool show) const;
    void CoinDoublerButtonHandler();
    void AdWatchedForCoins(AdShowResult result) const;
    void OnRateButtonClicked() const;
    Routine CaptureScreenshot();
    Image& CameraScreenshotImage() const;
    void OnCameraPopupShareClicked() const;

    Ref<SceneObject> StatsContainer;
    Ref<SceneObject> GamePausePopup;
    Ref<SceneObject> GameOverPopup;
    Ref<SceneObject> CameraPopup;
    Ref<SceneObject> PauseButton;
    Ref<SceneObject> CameraButton;
    Ref<SceneObject> ChooseControlLayoutPopup;
    Ref<SceneObject> ControlButtons;
    Ref<SceneObject> CustomizeControlLayoutPopup;
    Ref<Button> ControlsButtonPausePopup;
    Ref<Button> ControlLayoutButtonChooseControlPopup;
    Ref<Button> CloseButtonChooseControlPopup;
    Ref<Label> ControlLayoutButtonTextChooseControlPopup;
    Ref<SceneObject> CurrentControlsLayoutParent;
    Ref<SceneObject> ButtonResumeOnChooseControlPopup;
    FadingMessage banner;
    std::vector<Ref<Image>> pickableItems;
    std::map<std::string, Ref<Image>> pickedItems;
    RoutineHandle screenshotRoutine;
};

}  // namespace tarvock
