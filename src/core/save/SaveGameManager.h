#pragma once

#include <optional>

#include "core/save/SaveFile.h"
#include "engine/scene/Component.h"

namespace tarvock {

/// Owns the one save file, and stamps every save. Saved values are read and written through `GameManager`.
class SaveGameManager final : public Component {
public:
    static inline Ref<SaveGameManager> Me;

    static constexpr const char* SAVE_GAME_TIME = "SGM.Savetime";
    static constexpr const char* gameFileName = "gameplay.sav";
    static constexpr const char* version = "prod-v-1";

    static void Describe(Type<SaveGameManager>& type);

    void Initialize();
    void Save(bool forceCloudBackup = false);
    void SaveGameToCloud() { File().SaveFileToCloud(); }
    SaveFile::Restoration RestoreSaveFile(std::string_view data) { return File().RestoreSaveFile(data, false); }
    SaveFile::Restoration RestoreSaveFileAutomatically(std::string_view data) {
        return File().RestoreSaveFileAutomatically(data);
    }
    /// Sends the file to the maker's server. For developers: it does nothing outside the editor.
    void BackupSaveFileToServer();

    void EnsureSaveFileExists();
    SaveFile& File();

    // Without a save manager a write is lost, and a read gives the default.

    template <class T>
    static void SetGameProperty(std::string_view key, const T& value) {
        if (Me) Me->File().SetProperty(key, value);
    }
    template <class T>
    static T GetGamePropertyWithDefault(std::string_view key, T fallback) {
        return Me ? Me->File().GetPropertyWithDefault(key, std::move(fallback)) : fallback;
    }
    template <class T>
    static T GetGameProperty(std::string_view key) {
        return GetGamePropertyWithDefault(key, T{});
    }

private:
    void OnCreate() override;
    void OnFrame() override { File().WritePostponedSave(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { OnApplicationPause(true); }

    static void LoadLogic(const SaveFile& saveFile);
    void SaveLogic(SaveFile& saveFile);

    std::optional<SaveFile> gameplaySaveFile;
    double lastGameSaveTime = 0;
};

}  // namespace tarvock
