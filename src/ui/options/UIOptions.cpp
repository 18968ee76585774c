/*
 * Runs the options screen, where a press on a setting moves it one step in GameManager, applies it
 * where needed and rewrites the caption from the stored value. The values live in GameManager;
 * this screen holds widgets and the two sequences that Initialize resets. Initialize finds the
 * buttons, fills the captions and hands the stored volumes to the sound managers, so it has to run
 * before the screen is used. The handlers for the settings do not save; OnDisable does that once
 * when the screen goes away.
 */
#include "ui/options/UIOptions.h"

#include "core/C.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "core/save/SaveGameManager.h"
#include "core/sound/MusicManager.h"
#include "core/sound/SoundManager.h"
#include "engine/data/Type.h"
#include "services/GameServicesManager.h"
#include "services/PlatformManager.h"
#include "ui/UIManager.h"
#include "ui/controls/UIElementDragger.h"

namespace tarvock {
namespace {

/// The steps of a volume: 100 %, 0, 25, 50, 75 and round again.
float NextVolume(float volume) {
    // The bounds lie slightly off the quarter steps, so a stored 0.2501 still counts as 25 % and
    // leads to 0.5. The steps returned are exact constants, which lets OnMusicVolButtonClicked
    // compare them with ==.
    if (volume >= 0.99f) return 0;
    if (volume < 0.01f) return 0.25f;
    if (volume < 0.26f) return 0.5f;
    if (volume < 0.51f) return 0.75f;
    if (volume < 0.76f) return 1;
    return volume;
}

// Gives the bare number, so 0.25 becomes 25; the callers add the sign.
std::string Percent(float fraction) {
    return fmt::format("{}", fraction * 100);
}

void SetText(Label* label, std::string text) {
    // A caption whose label is not set is skipped, so the setters below need no test of their own.
    if (label) label->text = std::move(text);
}

/// The music of what the player is doing: play or the menus; none while a level's results are up.
void PlayCurrentMusic(bool play) {
    const auto status = GameManager::Me->GameStatus;
    if (status == GameManager::GamePlayStatus::Ended) return;
    MusicManager::Me->PlayMusic(play, status == GameManager::GamePlayStatus::NotInGamePlay);
}

}  // namespace

// The strings are the registered names and do not follow a renamed member by themselves.
void UIOptions::Describe(Type<UIOptions>& type) {
    type.Base<UIScreenBase>();
    type.Field("MusicOnImage", &UIOptions::MusicOnImage);
    type.Field("MusicOffImage", &UIOptions::MusicOffImage);
    type.Field("SFXOnImage", &UIOptions::SFXOnImage);
    type.Field("SFXOffImage", &UIOptions::SFXOffImage);
    type.Field("StandaloneControlsButton", &UIOptions::StandaloneControlsButton);
    type.Field("RestoreSaveFileFromCloudButton", &UIOptions::RestoreSaveFileFromCloudButton);
    type.Field("SaveToCloudButton", &UIOptions::SaveToCloudButton);
    type.Field("MusicVolButtonText", &UIOptions::MusicVolButtonText);
    type.Field("SfxVolButtonText", &UIOptions::SfxVolButtonText);
    type.Field("GraphicsQualityButtonText", &UIOptions::GraphicsQualityButtonText);
    type.Field("ControlsOpacityButtonText", &UIOptions::ControlsOpacityButtonText);
    type.Field("StatusText", &UIOptions::StatusText);
    type.Field("ControlLayoutButtonText", &UIOptions::ControlLayoutButtonText);
    type.Operation("Initialize", &UIOptions::Initialize);
    type.Operation("OnMusicVolButtonClicked", &UIOptions::OnMusicVolButtonClicked);
    type.Operation("OnSfxVolButtonClicked", &UIOptions::OnSfxVolButtonClicked);
    type.Operation("OnPrivacyPolicyButtonClicked", &UIOptions::OnPrivacyPolicyButtonClicked);
    type.Operation("OnStoreSaveFileToCloud", &UIOptions::OnStoreSaveFileToCloud);
    type.Operation("OnRestoreSaveFileFromCloud", &UIOptions::OnRestoreSaveFileFromCloud);
    type.Operation("OnControlsOpacityButtonClicked", &UIOptions::OnControlsOpacityButtonClicked);
    type.Operation("OnGraphicsButtonClicked", &UIOptions::OnGraphicsButtonClicked);
    type.Operation("OnMusicButtonClicked", &UIOptions::OnMusicButtonClicked);
    type.Operation("OnSFXButtonClicked", &UIOptions::OnSFXButtonClicked);
    type.Operation("OnStandaloneControlsButtonClicked", &UIOptions::OnStandaloneControlsButtonClicked);
    type.Operation("OnControlLayoutButtonClicked", &UIOptions::OnControlLayoutButtonClicked);
    type.Operation("SetControlLayoutButtonText", &UIOptions::SetControlLayoutButtonText);
}

void UIOptions::Initialize() {
    // Both go back to 0 each time, so no position reached on an earlier visit carries over.
    godModeSequence.index = 0;
    loadLockedLevelsSequence.index = 0;

    MusicButton = GetChildObject("Music");
    // The image must be found before SetMusicButtonImage runs, which does nothing without it. The
    // same holds for the effects button below.
    MusicButtonImage = Utils::FindChildComponent<Image>(MusicButton, "Image");
    SetMusicButtonImage();
    SFXButton = GetChildObject("SFX");
    SFXButtonImage = Utils::FindChildComponent<Image>(SFXButton, "Image");
    SetSFXButtonImage();

    PrivacyPolicyButton = GetChildObject("PrivacyPolicy");
    // The privacy button is shown only where adverts are available.
    if (PrivacyPolicyButton) PrivacyPolicyButton->SetActive(PlatformManager::Me->IsAdsAvailable());
    if (StandaloneControlsButton) StandaloneControlsButton->SetActive(PlatformManager::Me->IsStandaloneVersion);
    titleText = Utils::FindChildComponent<Label>(&Owner(), "Title");

    SetMusicVolButtonText();
    SetSfxVolButtonText();
    SetGraphicsQualityButtonTextAndSettings();
    SetControlsVisibilityButtonText();
    // The managers get the stored volumes too, so that what is heard agrees with the captions just
    // written.
    if (MusicManager::Me) MusicManager::Me->SetVolume(GameManager::Me->MusicVol());
    if (SoundManager::Me) SoundManager::Me->SetVolume(GameManager::Me->SFXVol());

    const bool isMobile = Utils::IsMobileDevice();
    // Cloud saves and on-screen controls are offered on mobile devices only. An object that was
    // not found is null and is passed over.
    for (SceneObject* object : {RestoreSaveFileFromCloudButton.Get(), SaveToCloudButton.Get(),
                                GetChildObject("ControlsType").Get(), GetChildObject("ControlsOpacity").Get()}) {
        if (object) object->SetActive(isMobile);
    }
}

void UIOptions::OnDisable() {
    // Writes whatever was changed during the visit in one go, so stepping a volume through several
    // values costs one save.
    if (SaveGameManager::Me) SaveGameManager::Me->Save();
}

void UIOptions::OnMusicVolButtonClicked() {
    CheckDebugCommands(0);
    GameManager& game = *GameManager::Me;
    const float volume = NextVolume(game.MusicVol());
    // Must come before the music is started below, because starting it does nothing while the
    // stored volume is 0.
    game.SetMusicVol(volume);
    if (volume == 0) {
        PlayCurrentMusic(false);
    } else if (volume == 0.25f) {
        PlayCurrentMusic(true);
    } else {
        MusicManager::Me->SetVolume(volume);
    }
    SetMusicVolButtonText();
}

void UIOptions::OnSfxVolButtonClicked() {
    CheckDebugCommands(1);
    GameManager& game = *GameManager::Me;
    const float volume = NextVolume(game.SFXVol());
    game.SetSFXVol(volume);
    // Effects have no track to start or stop, so only a volume above 0 is passed on.
    if (volume > 0 && SoundManager::Me) SoundManager::Me->SetVolume(volume);
    SetSfxVolButtonText();
}

void UIOptions::OnPrivacyPolicyButtonClicked() {
    PlatformManager::Me->OpenPrivacyPage();
    CheckDebugCommands(2);
}

void UIOptions::OnStoreSaveFileToCloud() {
    CheckDebugCommands(3);
    // Asks for the upload only; the ordinary save is still made by OnDisable.
    if (SaveGameManager::Me) SaveGameManager::Me->SaveGameToCloud();
}

void UIOptions::OnRestoreSaveFileFromCloud() {
    CheckDebugCommands(4);
    if (GameServicesManager::Me) GameServicesManager::Me->RestoreGame();
}

void UIOptions::OnControlsOpacityButtonClicked() {
    GameManager& game = *GameManager::Me;
    const float opacity = game.ControlsOpacity();
    // Goes up by a quarter and from full back to 0: 0.5, 0.75, 1, 0. The bound of 0.99 lets a
    // value just short of 1 count as full.
    game.SetControlsOpacity(opacity >= 0.99f ? 0 : opacity + 0.25f);
    SetControlsVisibilityButtonText();
}

void UIOptions::OnGraphicsButtonClicked() {
    GameManager& game = *GameManager::Me;
    const int quality = game.GraphicsQuality();
    // Adding 1 relies on the quality constants being consecutive numbers from low to high. The >=
    // also brings a stored value above the highest back to low.
    game.SetGraphicsQuality(quality >= GameManager::kHighQuality ? GameManager::kLowQuality : quality + 1);
    SetGraphicsQualityButtonTextAndSettings();
}

void UIOptions::OnMusicButtonClicked() {
    // Asking it to start does nothing at a volume of 0; the stored volume stays as it is.
    MusicManager::Me->PlayMenuMusic(!GameManager::Me->MusicOn());
    // MusicOn is asked again after the call, so the picture shows whether the music really came on
    // and not merely what was asked for.
    SetMusicButtonImage();
}

void UIOptions::OnStandaloneControlsButtonClicked() {
    UIManager::Me->ShowPopup(C::UI_POPUP_STANDALONE_CONTROLS_POPUP, false);
    UIStandaloneControlsPopup::Me->Initialize();
}

void UIOptions::SetMusicVolButtonText() const {
    // A stored 0.5 reads "Music: 50%".
    SetText(MusicVolButtonText, fmt::format("Music: {}%", Percent(GameManager::Me->MusicVol())));
}

void UIOptions::SetSfxVolButtonText() const {
    SetText(SfxVolButtonText, fmt::format("SFX: {}%", Percent(GameManager::Me->SFXVol())));
}

void UIOptions::SetControlsVisibilityButtonText() const {
    SetText(ControlsOpacityButtonText,
            fmt::format("On-Screen Controls: {}%", Percent(GameManager::Me->ControlsOpacity())));
}

// Only the caption is written here; the quality itself is set through GameManager before this is
// called.
void UIOptions::SetGraphicsQualityButtonTextAndSettings() const {
    const int quality = GameManager::Me->GraphicsQuality();
    // Any value other than high and medium is shown as "Low".
    const char* name = quality == GameManager::kHighQuality     ? "High"
                       : quality == GameManager::kMediumQuality ? "Med"
                                                                : "Low";
    SetText(GraphicsQualityButtonText, fmt::format("GRAPHICS QUALITY: {}", name));
}

void UIOptions::SetMusicButtonImage() const {
    // The state comes from GameManager each time and is not kept here, so this has to be called
    // after every change to it.
    if (MusicButtonImage) MusicButtonImage->sprite = GameManager::Me->MusicOn() ? MusicOnImage : MusicOffImage;
}

void UIOptions::SetSFXButtonImage() const {
    if (SFXButtonImage) SFXButtonImage->sprite = GameManager::Me->SFXOn() ? SFXOnImage : SFXOffImage;
}

}  // namespace tarvock
