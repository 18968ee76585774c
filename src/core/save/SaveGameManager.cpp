/*
 * Creates the save file object on first use and connects it with the game: loading hands over to
 * the game manager, and saving stamps the version and time before the file decides when to write.
 * Properties set earlier are already in memory by then, so a save only has to add the stamps.
 * Pausing and quitting write what is still unsynced. A separate upload, for the editor, sends the
 * file's bytes to a configured server.
 */
#include "core/save/SaveGameManager.h"

#include <fmt/chrono.h>

#include "core/GameManager.h"
#include "engine/base/Strings.h"
#include "engine/data/Type.h"
#include "engine/providers/Providers.h"
#include "services/PlatformManager.h"

namespace tarvock {
namespace {

constexpr std::string_view kVersionKey = "SGM.Version";
constexpr std::size_t kLongestUserName = 64;

}  // namespace

void SaveGameManager::Describe(Type<SaveGameManager>& type) {
    type.Operation("Save", &SaveGameManager::Save);
    type.Operation("SaveGameToCloud", &SaveGameManager::SaveGameToCloud);
    type.Operation("BackupSaveFileToServer", &SaveGameManager::BackupSaveFileToServer);
}

void SaveGameManager::OnCreate() {
    Me = this;
    EnsureSaveFileExists();
}

void SaveGameManager::OnApplicationPause(bool paused) {
    // Acts on pausing only, not on resuming, and does not create a file just to write it.
    if (paused && gameplaySaveFile) gameplaySaveFile->WriteUnsavedChanges();
}

void SaveGameManager::EnsureSaveFileExists() {
    if (!gameplaySaveFile) gameplaySaveFile.emplace(gameFileName);
}

SaveFile& SaveGameManager::File() {
    // Creating on demand lets other components use the save before this one's `OnCreate` has run.
    EnsureSaveFileExists();
    return *gameplaySaveFile;
}

void SaveGameManager::Initialize() {
    File().Load(LoadLogic);
}

void SaveGameManager::LoadLogic(const SaveFile& saveFile) {
    try {
        // A save without a stamp reads as 0 and is logged as 1970-01-01.
        const std::time_t savedAt = saveFile.GetProperty<Ticks>(SAVE_GAME_TIME) / kTicksPerSecond;
        LogInfo("SaveGameManager: Loaded data saved at {:%F %T}", fmt::gmtime(savedAt));
        GameManager::Me->Load();
    } catch (const std::exception& error) {
        LogError("SaveGameManager::LoadLogic: {}", error.what());
        SendAnalyticsEvent(fmt::format("LoadLogic-{}", error.what()));
    }
}

void SaveGameManager::Save(bool forceCloudBackup) {
    File().Save([this](SaveFile& saveFile) { SaveLogic(saveFile); }, forceCloudBackup);
}

void SaveGameManager::SaveLogic(SaveFile& saveFile) {
    // A second save at the same clock reading keeps the first one's stamps. Only the stamping is
    // skipped: `SaveFile::Save` still goes on to its write.
    if (lastGameSaveTime == Time::RealNow()) {
        return LogInfo("SaveGameManager->SaveLogic: Skipping save as the game was saved recently ({:.2f})",
                       lastGameSaveTime);
    }
    lastGameSaveTime = Time::RealNow();
    // An exception is reported here and goes no further, so the values already in memory can still
    // be written.
    try {
        saveFile.SetProperty(kVersionKey, std::string(version));
        saveFile.SetProperty(SAVE_GAME_TIME, UtcTicksNow());
    } catch (const std::exception& error) {
        LogError("SaveGameManager::SaveLogic: {}", error.what());
        SendAnalyticsEvent(fmt::format("SaveLogic-{}", error.what()));
    }
}

void SaveGameManager::BackupSaveFileToServer() {
    // `PlatformManager::Me` is reached only in the editor, where it must be set.
    if (!Engine::Get().IsEditor() || !PlatformManager::Me->shouldUseBackupUpload) return;
    Providers& providers = Use<Providers>();
    const ProviderSettings& settings = providers.settings;
    if (settings.uploadEndpoint.empty() || settings.uploadKey.empty()) {
        return LogError("Backup to cloud error: uploadEndpoint and uploadKey are not both set.");
    }
    const std::string user = DeviceId().substr(0, kLongestUserName);
    // The id has already been cut to 64 characters, so this can match only while `kNoDeviceId` is
    // no longer than that.
    if (user == kNoDeviceId) return LogError("Backup to cloud error: Invalid device Id!");
    if (IsBlank(user)) return LogError("Backup to cloud error: User is null!");

    LogError("Backup to cloud starting... User: {}", user);
    WebRequest upload{.url = settings.uploadEndpoint,
                      .headers = {{"Content-Type", "application/octet-stream"},
                                  {"X-Api-Key", settings.uploadKey},
                                  {"X-File-Name", gameFileName},
                                  {"X-User", user}},
                      .body = File().Contents().Bytes()};
    // The callback captures nothing, so it does not depend on this component still being there
    // when the response arrives.
    providers.web.Send(std::move(upload), [](const WebResponse& response) {
        if (!response.error.empty()) return LogError("Backup to cloud error: {}", response.error);
        LogError("Backup to cloud success!");
    });
}

}  // namespace tarvock
