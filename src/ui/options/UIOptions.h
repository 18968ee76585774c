#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/UIScreenBase.h"

namespace tarvock {

/// Volumes, the on-screen controls' opacity, graphics and the cloud copy. Five of its buttons also take the hidden tap
/// sequences that turn developer switches on.
class UIOptions final : public UIScreenBase {
public:
    static inline Ref<UIOptions> Me;

    Sprite MusicOnImage;
    Sprite MusicOffImage;
    Sprite SFXOnImage;
    Sprite SFXOffImage;
    Ref<SceneObject> StandaloneControlsButton;
    Ref<SceneObject> RestoreSaveFileFromCloudButton;
    Ref<SceneObject> SaveToCloudButton;
    Ref<Label> MusicVolButtonText;
    Ref<Label> SfxVolButtonText;
    Ref<Label> GraphicsQualityButtonText;
    Ref<Label> ControlsOpacityButtonText;
    Ref<Label> StatusText;
    Ref<Label> ControlLayoutButtonText;

    /// Presses of the buttons that feed the sequences, by their index.
    struct TapSequence {
        std::vector<int> presses;
        std::size_t index = 0;
    };

    UIOptions();
    static void Describe(Type<UIOptions>& type);
    void OnRegistered() override { Me = this; }

    // UIOptions.cpp
    void Initialize();
    void OnMusicVolButtonClicked();
    void OnSfxVolButtonClicked();
    void OnPrivacyPolicyButtonClicked();
    void OnStoreSaveFileToCloud();
    void OnRestoreSaveFileFromCloud();
    void OnControlsOpacityButtonClicked();
    void OnGraphicsButtonClicked();
    void OnMusicButtonClicked();
    void OnSFXButtonClicked() { SetSFXButtonImage(); }
    void OnStandaloneControlsButtonClicked();
    void OnControlLayoutButtonClicked() {}
    void SetControlLayoutButtonText() {}

    void SetMusicVolButtonText() const;
    void SetSfxVolButtonText() const;
    void SetControlsVisibilityButtonText() const;
    void SetGraphicsQualityButtonTextAndSettings() const;
    void SetMusicButtonImage() const;
    void SetSFXButtonImage() const;

    // UIOptionsSequences.cpp
    void CheckDebugCommands(int buttonIndex);
    /// Runs `action` and writes `title` when the last press of the sequence comes.
    void CheckSequenceForCheats(int buttonIndex, TapSequence& cheatSequence, void (*action)(), std::string_view title);

private:
    /// The options reach the disk when the player leaves them: nothing is saved when the game is closed.
    void OnDisable() override;
    void SetTitle(std::string_view title) const;
    /// Moves the sequence on by a press, and tells how far it has come.
    static std::size_t Advance(int buttonIndex, TapSequence& sequence);

    Ref<SceneObject> MusicButton;
    Ref<Image> MusicButtonImage;
    Ref<SceneObject> SFXButton;
    Ref<Image> SFXButtonImage;
    Ref<SceneObject> PrivacyPolicyButton;
    Ref<Label> titleText;

    TapSequence loadLockedLevelsSequence;
    TapSequence godModeSequence;
    TapSequence unlockAllItemsSequence;
    TapSequence useOnlyEngineAdsSequence;
    TapSequence enableGoogleAdsTestModeSequence;
    TapSequence resetAndroidNativePopupShownSequence;
};

}  // namespace tarvock
