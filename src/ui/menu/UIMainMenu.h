#pragma once

#include "engine/widgets/Label.h"
#include "ui/UIScreenBase.h"

namespace tarvock {

/// The title screen. Which of its buttons show depends on the device, the edition and the remote settings; the
/// buttons that lead to other screens are the main flow's.
class UIMainMenu final : public UIScreenBase {
public:
    static inline Ref<UIMainMenu> Me;

    Ref<SceneObject> StandaloneExitButton;
    Ref<SceneObject> HomeMenuRedCircle;
    Ref<Label> CoinCountText;
    Ref<SceneObject> GetMoreCoins;
    Ref<SceneObject> MorrowfenButton;
    Ref<SceneObject> TwitterButton;
    Ref<SceneObject> YoutubeButton;
    Ref<SceneObject> InstagramButton;
    Ref<Label> MessageText;

    static void Describe(Type<UIMainMenu>& type);

    void OnRegistered() override { Me = this; }
    /// Each time the menu is entered.
    void Initialize();
    void InitMorrowfenButton();
    void InitSocialButtons() const;
    void RefreshCoins() const;
    void OnRemoteSettingsChanged() { InitMorrowfenButton(); }
    static bool ShouldShowAchievementButton();
    static bool ShouldShowSocialButtons();

    void OnStandaloneExitButtonClicked() const;
    void OnPrivacyPolicyClicked() const;
    void OnTwitterButtonClicked() const;
    void OnYouTubeButtonClicked() const;
    void OnInstagramButtonClicked() const;
    void OnRateButtonClicked() const;
    void OnMorrowfenButtonClicked() const;
    void OnGooglePlayButtonClicked() const;
    void OnGooglePlayAchievementsButtonClicked() const;

private:
    void OnFrame() override;
    void FindMissingReferences();
    void ShowRatingRequestIfDue() const;

    bool isLoggedInMessageSet = false;
    double nextLoginCheckTime = 0;
};

/// Asks the desktop player whether to leave the game.
class UIStandaloneQuitPopup final : public UIScreenBase {
public:
    static inline Ref<UIStandaloneQuitPopup> Me;

    static void Describe(Type<UIStandaloneQuitPopup>& type);

    void OnRegistered() override { Me = this; }
    void Initialize() {}
    void OnCancelClicked() { ClosePopup(); }
    void OnQuitClicked() const;
    void ClosePopup() { Hide(); }
};

}  // namespace tarvock
