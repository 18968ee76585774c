#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/storage/KeyValueFile.h"

namespace tarvock {

/// The save: values in memory, and the rules for when they go to the disk, to the backup and to the cloud.
class SaveFile {
public:
    struct CloudCheck {
        bool ok = false;
        bool hasMoreProgress = false;
    };

    struct Restoration {
        bool reloaded = false;
        bool hasMoreProgress = false;
    };

    /// Opens the file in the user folder; a damaged one gives way to its backup, and then to an empty one.
    explicit SaveFile(std::string gameFileName);

    void Load(const std::function<void(SaveFile&)>& loadGamePlayLogic) { loadGamePlayLogic(*this); }
    /// Writes the file, or postpones that if it was written a moment ago.
    void Save(const std::function<void(SaveFile&)>& gameSaveLogic, bool forceCloudBackup);
    /// To be called every frame.
    void WritePostponedSave();
    /// For when there may be no next frame.
    void WriteUnsavedChanges();
    void SaveFileToCloud() const;

    Restoration RestoreSaveFile(std::string_view data, bool checkIfCloudSaveHasMoreProgress);
    Restoration RestoreSaveFileAutomatically(std::string_view data) { return RestoreSaveFile(data, true); }
    /// Compares the bytes of a cloud copy with the game's present progress.
    static CloudCheck CheckSaveDataFromCloud(const std::string& gameFileName, std::string_view data);

    bool DoesSaveFileExist() const;
    bool ShouldBackup() const;
    KeyValueFile& Contents() { return saveFile; }

    /// For bool, int, 64-bit integers, float, string, `Vec2`, and enumerations, which are stored by member name.
    template <class T>
    void SetProperty(std::string_view key, const T& value) {
        if constexpr (std::is_enum_v<T>) {
            saveFile.Set(key, std::string(EnumName(value)));
        } else if constexpr (std::same_as<T, Vec2>) {
            saveFile.Set(key, KeyValues::Pair{value.x, value.y});
        } else {
            saveFile.Set(key, value);
        }
    }

    /// A value of another type reads as the default.
    template <class T>
    T GetPropertyWithDefault(std::string_view key, T fallback) const {
        if constexpr (std::is_enum_v<T>) {
            return ParseEnum<T>(saveFile.Values().Get<std::string>(key)).value_or(fallback);
        } else if constexpr (std::same_as<T, Vec2>) {
            const auto pair = saveFile.Values().Find<KeyValues::Pair>(key);
            return pair ? Vec2(static_cast<float>((*pair)[0]), static_cast<float>((*pair)[1])) : fallback;
        } else {
            return saveFile.Values().Get<T>(key, std::move(fallback));
        }
    }

    template <class T>
    T GetProperty(std::string_view key) const {
        return GetPropertyWithDefault(key, T{});
    }

private:
    static std::filesystem::path PathOf(const std::string& fileName);

    bool TryLoading();
    bool TryLoadingOnceMore();
    bool TrySync();
    void BackupSaveFile(bool forceCloudBackup);

    std::string gameFileName;
    KeyValueFile saveFile;
    double lastGameSyncTime = 0;
    double nextBackupTime;
    double lastBackupTime = 0;
    bool isSavePostponed = false;
    bool isPostponedBackupForced = false;
};

}  // namespace tarvock
