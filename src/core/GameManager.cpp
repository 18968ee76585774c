/*
 * Runs the game's central component, which data and other code reach through Me or the members
 * that Describe registers. OnCreate claims Me, begins loading the sound manager and shows the
 * loading screen; StartUp then initializes the save, waits for the interface, applies the graphics
 * quality and sets hasStarted last. OnFrame handles the back key and the switching of objects by
 * distance. Requests for sounds are dropped while there is no sound manager, and messages without
 * a popup bar are only logged, so callers need no check of their own.
 */
#include "core/GameManager.h"

#include "core/SettingsManager.h"
#include "core/Utils.h"
#include "core/save/SaveGameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/base/Strings.h"
#include "engine/data/Template.h"
#include "engine/data/Type.h"
#include "engine/graph/GraphOwner.h"
#include "engine/input/InputSystem.h"
#include "services/GameServicesManager.h"
#include "services/PlatformManager.h"
#include "ui/UIManager.h"
#include "ui/UIMessagePopupBar.h"

namespace tarvock {
namespace {

constexpr float kLargestPhoneInInches = 6.8f;
constexpr int kFullFrameRate = 60;
constexpr int kLowFrameRate = 30;
constexpr int kMostWaitsForInterface = 10;
constexpr float kSecondsPerWait = 0.2f;
constexpr float kGlobalMessageSeconds = 3;
constexpr float kShortestPause = 0.1f;

Routine PauseAfterDamage(float time) {
    Time::SetScale(0);
    // The wait counts real time, because scaled time stands still at a scale of 0 and would never
    // end it. A time of 0 means the shortest pause, 0.1 seconds, rather than none.
    co_await RealSeconds(time == 0 ? kShortestPause : time);
    Time::SetScale(1);
}

// The mode is no component, so data reaches it through the game manager that holds it.
void ResetEndlessModeVariables(GameManager& game) {
    game.GameMode.ResetEndlessModeVariables();
}

void SetEndlessMode(GameManager& game) {
    game.GameMode.SetEndlessMode();
}

void SetStoryMode(GameManager& game) {
    game.GameMode.SetStoryMode();
}

}  // namespace

void GameManager::Describe(Type<GameManager>& type) {
    type.Property("HasStarted", &GameManager::HasStarted);
    type.Field("GameStatus", &GameManager::GameStatus);
    type.Field("IsInGameplayMode", &GameManager::IsInGameplayMode);
    type.Field("TileSize", &GameManager::TileSize);
    type.Field("MaxApples", &GameManager::MaxApples);
    type.Field("WeaponList", &GameManager::WeaponList);
    type.Field("AbilityList", &GameManager::AbilityList);
    type.Field("SkinList", &GameManager::SkinList);
    type.Field("NextLevelToLoad", &GameManager::NextLevelToLoad);
    // An empty name stands for no level chosen, so there is no separate flag to keep in step.
    type.Property("IsLevelChosen", [](const GameManager& game) { return !game.NextLevelToLoad.empty(); });
    type.Property("CurrentLevelName", &GameManager::CurrentLevelName);
    type.Field("LivesPerLevel", &GameManager::LivesPerLevel);
    type.Field("ApplesCollectedInLevel", &GameManager::ApplesCollectedInLevel);
    type.Field("CoinsCollectedInLevel", &GameManager::CoinsCollectedInLevel);
    type.Property("IsGameModeEndless", &GameManager::IsGameModeEndless);
    type.Property("IsHardOrMoreDifficulty", &GameManager::IsHardOrMoreDifficulty);
    type.Property("IsBossLevel", &GameManager::IsBossLevel);
    type.Property("IsFinalBossLevel", [](const GameManager&) { return Utils::IsFinalBossLevel(); });
    type.Property("HasLivesRemaining", &GameManager::HasLivesRemaining);
    type.Operation("SendMainStateEvent", &GameManager::SendMainStateEvent);
    // PlaySound has two overloads, and the cast picks the one that takes a sound's key. Without it
    // the address would be ambiguous.
    type.Operation("PlaySound",
                   static_cast<void (GameManager::*)(std::string_view, bool) const>(&GameManager::PlaySound));
    // Under this name data reaches ShowMessage, not the method that is itself called
    // ShowGlobalMessage.
    type.Operation("ShowGlobalMessage", &GameManager::ShowMessage);
    type.Operation("PauseGameForTime", &GameManager::PauseGameForTime);
    type.Operation("SetWorldLevelNumberAndName", &GameManager::SetWorldLevelNumberAndName);
    type.Operation("RestoreBossHealthAndState", &GameManager::RestoreBossHealthAndState);
    type.Operation("ResetEndlessModeVariables", &ResetEndlessModeVariables);
    type.Operation("SetEndlessMode", &SetEndlessMode);
    type.Operation("SetStoryMode", &SetStoryMode);
    DescribeSavedValues(type);
    DescribeCamera(type);
}

void GameManager::OnCreate() {
    // The first manager stays in Me. A later one destroys its own object and returns before it can
    // load a second sound manager or touch the loading screen.
    if (Me) {
        LogError("Found duplicate GameManager");
        return Owner().Destroy();
    }
    Me = this;
    // The full rate holds until StartUp applies the graphics quality.
    Time::SetFrameRate(kFullFrameRate);
    mainStateGraph = GetComponent<GraphOwner>();
    Use<Resources>().LoadAsync<Template>("SoundManager", this, [this](auto loaded) { OnSoundManagerLoaded(loaded); });

    // The hero stays hidden until the save says what he wears.
    if (LoadingScreenObject) LoadingScreenObject->SetActive(true);
    if (loadingScreenPlayerSkeleton) loadingScreenPlayerSkeleton->Owner().SetActive(false);
    if (followCamera) ResetCameraForLoadingScreen();
}

// A failed load arrives as an empty asset and leaves the game silent but running. A second load is
// refused, so the first sound manager stays in place.
void GameManager::OnSoundManagerLoaded(const Asset<Template>& loaded) {
    if (!loaded) return;
    if (soundManager) return LogError("Something is loading sound manager twice!");
    soundManager = loaded->Instantiate({.parent = &Owner()});
}

Routine GameManager::StartUp() {
    const Ref<SaveGameManager> saves = GetComponent<SaveGameManager>();
    if (saves) saves->Initialize();
    co_await NextFrame();
    // At most 10 waits of 0.2 seconds are made, about 2 seconds in all. After that the start goes
    // on even without an interface.
    for (int waits = 0; waits < kMostWaitsForInterface && !UIManager::Me; ++waits) {
        LogError("Waiting for UIManager.Me to be not null!");
        co_await Seconds(kSecondsPerWait);
    }
    if (!saves) LogError("SaveGameManager is null");
    co_await NextFrame();
    // PlatformManager::Me is read without a test, so it must exist by now whenever the services
    // manager does.
    if (GameServicesManager::Me && !PlatformManager::Me->IsFreeAmazonVersion) GameServicesManager::Me->Initialize();
    SetGraphicsQualitySettings();
    // A level from the command line is chosen before hasStarted is set, so whoever waits for the
    // start finds the choice already made.
    if (const std::string& level = Engine::Get().Options().level; !level.empty()) ChooseLevel(level);
    hasStarted = true;
}

void GameManager::OnFrame() {
    HandleBackKey();
    SwitchObjectsByDistance();
}

void GameManager::HandleBackKey() const {
    // Escape stands for the back key, and only on Android, which includes a desktop run that was
    // given an Android device.
    if (Engine::Get().GetDevice().platform != Platform::Android || !Use<InputSystem>().WasPressed(Key::Escape)) return;
    // There is no activity here to send to the background, and without one the back key quits.
    if (GameStatus == GamePlayStatus::NotInGamePlay && UIManager::Me && UIManager::Me->IsMainMenuCurrentScreen()) {
        Engine::Get().RequestQuit();
    }
}

bool GameManager::IsTabletDevice() {
    const Device& device = Engine::Get().GetDevice();
    // The diagonal in pixels over the dots per inch gives inches. The android-phone device has
    // about 2577 / 420 = 6.1 and is no tablet; android-tablet has about 2264 / 224 = 10.1 and is
    // one. A desktop is ruled out before its size is looked at.
    return device.IsMobile() && device.screenSize.Length() / device.dotsPerInch > kLargestPhoneInInches;
}

LayerMask GameManager::GetGroundLayerMask() {
    // The mask is built at the first call and kept, so that call has to come after AddGameTypes
    // has defined the two layers.
    static const LayerMask groundLayerMask = LayerMask::Named({"Solid", "OneWay"});
    return groundLayerMask;
}

void GameManager::SetGraphicsQualitySettings() const {
    // Only the low quality halves the rate to 30; every other value runs at 60.
    Time::SetFrameRate(GraphicsQuality() == kLowQuality ? kLowFrameRate : kFullFrameRate);
}

void GameManager::SendMainStateEvent(std::string_view eventName) const {
    if (mainStateGraph) mainStateGraph->SendEvent(eventName);
}

void GameManager::PlaySound(std::string_view key, bool important) const {
    if (SoundManager::Me) SoundManager::Me->PlaySound(key, important);
}

void GameManager::PlaySound(const Asset<Sound>& clip, bool important) const {
    if (SoundManager::Me) SoundManager::Me->PlaySound(clip, important);
}

void GameManager::ShowGlobalMessage(std::string_view text, std::string_view debugModeText) {
    // The debug text takes over only when debug messages are on and it is not blank. A call with a
    // blank text and a debug text therefore shows something in debug mode and nothing otherwise.
    if (SettingsManager::Me && SettingsManager::Me->DebugMessagesOn && !IsBlank(debugModeText)) text = debugModeText;
    if (IsBlank(text)) return;
    LogInfo("Message: {}", text);
    if (UIMessagePopupBar::Me) UIMessagePopupBar::Me->ShowMessageText(text, kGlobalMessageSeconds);
}

void GameManager::PauseGameForTime(float time) {
    // One handle holds the pause, so a new request restarts it instead of running a second pause
    // whose end would set the time scale back too early.
    RestartRoutine(pauseRoutine, PauseAfterDamage(time));
}

}  // namespace tarvock
