/*
 * Moves the save between memory, disk, backup and cloud. A save request changes the values in
 * memory and marks a write as postponed; the write follows in the same call, or in a later frame's
 * call once the spacing between syncs allows it. Only a good sync leads on to the backup step,
 * which has longer intervals of its own and ends with the upload to the cloud.
 */
#include "core/save/SaveFile.h"

#include <fmt/chrono.h>

#include "core/GameManager.h"
#include "engine/providers/Analytics.h"
#include "engine/storage/Files.h"
#include "services/GameServicesManager.h"
#include "services/PlatformManager.h"

namespace tarvock {
namespace {

// In seconds of real time.
constexpr double kTimeBetweenSyncs = 3;
constexpr double kTimeBetweenBackups = 300;
constexpr double kTimeBetweenForcedBackups = 40;

/// Does a step of saving. A failure is reported, and leaves the changes in memory for the next save.
bool TryTo(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::runtime_error& error) {
        LogError("SaveGameManager: Saving failed: {}", error.what());
        SendAnalyticsEvent(fmt::format("savedGameSaveError-{}", error.what()));
        return false;
    }
}

}  // namespace

// `gameFileName` must stay declared before `saveFile`, whose initializer reads it. An unforced
// backup waits until the real-time clock reaches 300, and a forced one until it reaches 40.
SaveFile::SaveFile(std::string fileName)
    : gameFileName(std::move(fileName)), saveFile(PathOf(gameFileName)), nextBackupTime(kTimeBetweenBackups) {
    TryLoading();
}

std::filesystem::path SaveFile::PathOf(const std::string& fileName) {
    return Engine::Get().Options().userFolder / fileName;
}

bool SaveFile::TryLoading() {
    try {
        saveFile = KeyValueFile::Open(PathOf(gameFileName));
        return true;
    } catch (const std::runtime_error& error) {
        LogError("Save file exception: {}", error.what());
        GameManager::ShowDebugMessage(fmt::format("Save file load exception: {}", error.what()));
        return TryLoadingOnceMore();
    }
}

bool SaveFile::TryLoadingOnceMore() {
    const std::filesystem::path file = PathOf(gameFileName);
    try {
        auto backup = KeyValueFile::OpenBackup(file);
        // Without a backup the main file is opened a second time; if that throws too, the catch
        // below starts an empty save.
        saveFile = backup ? std::move(*backup) : KeyValueFile::Open(file);
        // The game goes on with the backup's values even if they cannot be written back just now.
        if (backup && TryTo([&] { SetCopyAside(file); })) TrySync();
        return true;
    } catch (const std::runtime_error& error) {
        LogError("Save file failed in 2nd try: {}", error.what());
        // Each file has its own `TryTo`, so a failure with the backup does not keep the main file
        // from being set aside.
        for (const auto& damaged : {KeyValueFile::BackupOf(file), file}) TryTo([&] { SetAside(damaged); });
        saveFile = KeyValueFile(file);
        if (PlatformManager::IsMobileDevice()) {
            GameManager::ShowGlobalMessage("Bad save file: Please restore from Cloud from Options screen.",
                                           fmt::format("Save file 2nd load exception: {}", error.what()));
        }
        return false;
    }
}

void SaveFile::Save(const std::function<void(SaveFile&)>& gameSaveLogic, bool forceCloudBackup) {
    gameSaveLogic(*this);
    isSavePostponed = true;
    // Or-ed in, so that a forced request is not lost when an unforced save follows before the
    // write.
    isPostponedBackupForced |= forceCloudBackup;
    WritePostponedSave();
}

void SaveFile::WritePostponedSave() {
    // After a sync at 100, a save at 102 stays pending, and the first call later than 103 writes
    // it.
    if (!isSavePostponed || Time::RealNow() <= lastGameSyncTime + kTimeBetweenSyncs) return;
    isSavePostponed = false;
    const bool forceCloudBackup = std::exchange(isPostponedBackupForced, false);
    // A failed sync leaves `lastGameSyncTime` alone, so the next save request need not wait for
    // it.
    if (!TrySync()) return;
    lastGameSyncTime = Time::RealNow();
    LogInfo("SaveGameManager: Saved game at: {:%F %T}. Last save at: {:.2f}", fmt::gmtime(Time::Date()),
            lastGameSyncTime);
    TryTo([&] { BackupSaveFile(forceCloudBackup); });
}

void SaveFile::WriteUnsavedChanges() {
    // Ignores the three-second spacing and makes no backup. The postponed flag stays set, so a
    // later frame can still do both steps.
    if (saveFile.HasUnsyncedChanges()) TrySync();
}

bool SaveFile::TrySync() {
    return TryTo([this] { saveFile.Sync(); });
}

void SaveFile::BackupSaveFile(bool forceCloudBackup) {
    const double now = Time::RealNow();
    const bool mayBeForced = now - lastBackupTime >= kTimeBetweenForcedBackups;
    // After a backup at 500, a forced one may follow from 540 on, and an unforced one from 800 on.
    if (now < nextBackupTime && !(forceCloudBackup && mayBeForced)) return;
    // If this throws, both times stay as they were, and the next written save can try again.
    saveFile.CreateBackup();
    nextBackupTime = now + kTimeBetweenBackups;
    lastBackupTime = now;
    SaveFileToCloud();
}

void SaveFile::SaveFileToCloud() const {
    if (GameServicesManager::Me) GameServicesManager::Me->SaveGame(saveFile.Bytes());
}

SaveFile::Restoration SaveFile::RestoreSaveFile(std::string_view data, bool checkIfCloudSaveHasMoreProgress) {
    if (data.empty()) return {};
    const auto [ok, more] = CheckSaveDataFromCloud(gameFileName, data);
    // Without the progress check, a readable copy is taken even when it is behind the local save.
    const bool isWanted = ok && (more || !checkIfCloudSaveHasMoreProgress);
    const bool reloaded = isWanted && TryTo([&] { saveFile.Replace(data); });
    return {reloaded, more};
}

bool SaveFile::DoesSaveFileExist() const {
    std::error_code unreadable;
    return std::filesystem::exists(PathOf(gameFileName), unreadable);
}

bool SaveFile::ShouldBackup() const {
    return nextBackupTime < Time::RealNow();
}

}  // namespace tarvock
