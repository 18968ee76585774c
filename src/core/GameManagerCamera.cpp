/*
 * Moves the view between fixed scenes and play. The loading screen, the main menu and the two
 * stories each switch the follow camera off through EnableFollowCamera, which also gives the main
 * camera its menu size and background, and then set a position; the stories replace size and
 * background as well. During play the follow camera has its own lens size, target and boundary.
 * The boundary is looked up in the current level, so that must be set first. The hero's figures on
 * the loading screen and the menu are dressed from the saved equipment whenever they are shown.
 */
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/data/Type.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/FollowCamera.h"
#include "engine/physics/Collider.h"
#include "world/camera/MainCamera.h"

namespace tarvock {
namespace {

constexpr Vec2 kLoadingScreenPosition{0, 0};
constexpr Vec2 kMainMenuPosition{0, -26};
// With a lens size of 104 the intro shows heights from 73.42 to 281.42, which is 177.42 less and
// plus 104.
constexpr Vec2 kIntroStoryPosition{168, 177.42f};
constexpr Vec2 kOutroStoryPosition{206, 155};
constexpr float kStoryLensSize = 104;
constexpr Color kIntroStoryBackground{0.1f, 0.1f, 0.1f};

// Call it after EnableFollowCamera(false), which writes the same size and background and would
// undo these.
void FrameStory(Vec2 position, Color background) {
    Camera& camera = MainCamera::Me->Main();
    camera.Owner().SetPosition(position);
    camera.size = kStoryLensSize;
    camera.background = background;
}

}  // namespace

// The text is the name a member is registered under, and it need not match: followCamera goes by
// followCameraObject. Renaming a member leaves its registered name alone.
void GameManager::DescribeCamera(Type<GameManager>& type) {
    type.Field("followCameraObject", &GameManager::followCamera);
    type.Field("cameraImpulseSource", &GameManager::cameraImpulseSource);
    type.Field("MenuBackgroundObject", &GameManager::MenuBackgroundObject);
    type.Field("mainMenuPlayerSkeleton", &GameManager::mainMenuPlayerSkeleton);
    type.Field("LoadingScreenObject", &GameManager::LoadingScreenObject);
    type.Field("loadingScreenPlayerSkeleton", &GameManager::loadingScreenPlayerSkeleton);
    type.Field("CamOrthoSizeGameplay", &GameManager::CamOrthoSizeGameplay);
    type.Field("CamOrthoSizeGameplayTablet", &GameManager::CamOrthoSizeGameplayTablet);
    type.Field("CamOrthoSizeGameplayBossLevel", &GameManager::CamOrthoSizeGameplayBossLevel);
    type.Field("CamOrthoSizeMainMenu", &GameManager::CamOrthoSizeMainMenu);
    type.Field("CamOrthoSizeMainMenuTablet", &GameManager::CamOrthoSizeMainMenuTablet);
    type.Field("DefaultBgColor", &GameManager::DefaultBgColor);
    type.Field("World2BgColor", &GameManager::World2BgColor);
    type.Operation("ShakeCamera", &GameManager::ShakeCamera);
    type.Operation("ShowLoadingScreen", &GameManager::ShowLoadingScreen);
    type.Operation("ShowMainMenuScene", &GameManager::ShowMainMenuScene);
    type.Operation("LeaveGamePlayAndGoToMainMenu", &GameManager::LeaveGamePlayAndGoToMainMenu);
}

void GameManager::ShakeCamera(float /*time*/) const {
    if (cameraImpulseSource) cameraImpulseSource->Fire();
}

void GameManager::SetCameraBoundary() const {
    const auto boundary = Utils::FindChildComponent<Collider>(curLevelObject, "CameraBoundary");
    if (!boundary) LogError("Error: CameraBoundary object doesn't exist!");
    // Without a boundary object the limits are cleared, so the camera does not keep those of the
    // level before.
    followCamera->boundary = boundary ? std::optional(boundary->Bounds()) : std::nullopt;
}

void GameManager::SetCameraFollow(Ref<SceneObject> target) const {
    if (followCamera) followCamera->Follow(target);
}

void GameManager::EnableFollowCamera(bool enable) const {
    const bool isTablet = IsTabletDevice();
    const float playSize = isTablet ? CamOrthoSizeGameplayTablet : CamOrthoSizeGameplay;
    // A boss level's size wins over the tablet's: with the defaults a tablet gets 105 there and
    // 140 elsewhere.
    followCamera->lensSize = IsBossLevel() ? CamOrthoSizeGameplayBossLevel : playSize;
    followCamera->SetEnabled(enable);
    if (enable) return;

    Camera& camera = MainCamera::Me->Main();
    camera.size = isTablet ? CamOrthoSizeMainMenuTablet : CamOrthoSizeMainMenu;
    camera.background = CurrentWorldNumber == 2 ? World2BgColor : DefaultBgColor;
}

void GameManager::ResetCameraForLoadingScreen() const {
    EnableFollowCamera(false);
    MainCamera::Me->Owner().SetPosition(kLoadingScreenPosition);
}

void GameManager::ResetCameraForMainMenu() const {
    EnableFollowCamera(false);
    MainCamera::Me->Owner().SetPosition(kMainMenuPosition);
}

void GameManager::SetCameraForIntroStory() const {
    EnableFollowCamera(false);
    FrameStory(kIntroStoryPosition, kIntroStoryBackground);
}

void GameManager::SetCameraForOutroStory() const {
    EnableFollowCamera(false);
    FrameStory(kOutroStoryPosition, DefaultBgColor);
}

void GameManager::ShowLoadingScreen(bool show) const {
    LoadingScreenObject->SetActive(show);
    // Hiding stops here: camera and listeners stay as they are until another call sets them.
    if (!show) return;
    ResetCameraForLoadingScreen();
    ToggleAudioListeners(false);
    if (loadingScreenPlayerSkeleton) loadingScreenPlayerSkeleton->Owner().SetActive(true);
    RefreshPlayerSkeleton(loadingScreenPlayerSkeleton);
}

void GameManager::ShowMainMenuScene(bool show) const {
    MenuBackgroundObject->SetActive(show);
    MainCamera::Me->ShowDefaultBackground(show);
    if (show) RefreshPlayerSkeleton(mainMenuPlayerSkeleton);
}

// Leaves the level loaded. The status is enough to stop the switching of objects by distance,
// which works only while it is Started.
void GameManager::LeaveGamePlayAndGoToMainMenu() {
    GameStatus = GamePlayStatus::NotInGamePlay;
    ResetCameraForMainMenu();
    ToggleAudioListeners(false);
}

void GameManager::RefreshPlayerSkeleton(SkeletonAnimation* figure) const {
    // Does nothing until both lists are there. An item that is not found in its list gives an
    // empty name.
    if (!figure || !WeaponList || !SkinList) return;
    const auto weapon = FindItem(WeaponList->Weapons, GetItemEquipped(kStartingWeapon.type));
    const auto skin = FindItem(SkinList->Skins, GetItemEquipped(kStartingSkin.type));
    Guarded([&] {
        figure->SetAttachment("Weapon", weapon ? weapon->SpineAttachmentName : "");
        figure->SetSkin(skin ? skin->GetSkinName(IsPlayerMale()) : "");
    });
}

}  // namespace tarvock
