#include "core/GameManager.h"

#include "core/SettingsManager.h"
#include "core/save/SaveGameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Strings.h"
#include "engine/data/Template.h"
#include "engine/data/Type.h"
#include "services/GameServicesManager.h"
#include "services/PlatformManager.h"

namespace tarvock {
namespace {

constexpr float kLargestPhoneInInches = 6.8f;

}  // namespace

void GameManager::Describe(Type<GameManager>& type) {
    type.Property("HasStarted", &GameManager::HasStarted);
    DescribeSavedValues(type);
}

void GameManager::OnCreate() {
    if (Me) {
        LogError("Found duplicate GameManager");
        return Owner().Destroy();
    }
    Me = this;
    Use<Resources>().LoadAsync<Template>("SoundManager", this, [this](auto loaded) { OnSoundManagerLoaded(loaded); });
}

void GameManager::OnSoundManagerLoaded(const Asset<Template>& loaded) {
    if (!loaded) return;
    if (soundManager) return LogError("Something is loading sound manager twice!");
    soundManager = loaded->Instantiate();
}

Routine GameManager::StartUp() {
    const Ref<SaveGameManager> saves = GetComponent<SaveGameManager>();
    if (saves) saves->Initialize();
    co_await NextFrame();
    if (!saves) LogError("SaveGameManager is null");
    co_await NextFrame();
    if (GameServicesManager::Me && !PlatformManager::Me->IsFreeAmazonVersion) GameServicesManager::Me->Initialize();
    hasStarted = true;
}

bool GameManager::IsTabletDevice() {
    const Device& device = Engine::Get().GetDevice();
    return device.IsMobile() && device.screenSize.Length() / device.dotsPerInch > kLargestPhoneInInches;
}

void GameManager::PlaySound(std::string_view key, bool important) const {
    if (SoundManager::Me) SoundManager::Me->PlaySound(key, important);
}

void GameManager::PlaySound(const Asset<Sound>& clip, bool important) const {
    if (SoundManager::Me) SoundManager::Me->PlaySound(clip, important);
}

void GameManager::ShowGlobalMessage(std::string_view text, std::string_view debugModeText) {
    if (SettingsManager::Me && SettingsManager::Me->DebugMessagesOn && !IsBlank(debugModeText)) text = debugModeText;
    if (IsBlank(text)) return;
    LogInfo("Message: {}", text);
}

}  // namespace tarvock
