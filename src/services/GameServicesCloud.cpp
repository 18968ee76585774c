/*
 * Carries the save file to the cloud and back. Saving, restoring on request and restoring
 * automatically all go through OpenSavedGame, which opens the named cloud save, settles conflicts
 * and then calls the member function it was given. That function checks that the save is open and
 * starts the write or the read, whose callback tells the player or the debug display how it ended.
 * Since these steps run through callbacks, the bytes to upload wait in dataToSave in the meantime.
 */
#include "core/GameManager.h"
#include "core/save/SaveGameManager.h"
#include "engine/providers/Providers.h"
#include "services/GameServicesManager.h"
#include "ui/menu/UIMainMenu.h"
#include "ui/shop/UIShop.h"

namespace tarvock {
namespace {

constexpr const char* kNoData = "The saved game has no data.";
constexpr const char* kNotOpenForReading = "You must open the saved game before reading its data.";

SavedGames& Cloud() {
    return *Use<Providers>().savedGames;
}

void ReportFailedSave(const std::string& error) {
    LogError("Writing saved game data failed with error: {}", error);
    GameManager::ShowDebugMessage("Save failed: " + error);
}

void ReportFailedRestore(const std::string& error) {
    GameManager::ShowGlobalMessage("Restore failed.", "Restore failed: " + error);
}

void ReportFailedAutomaticRestore(const std::string& error) {
    GameManager::ShowDebugMessage("Auto Restore failed: " + error);
}

// The menu and the shop may not exist at this moment, so each is tested first. They are refreshed
// because the restored save can hold another number of coins.
void ReportRestored(std::string_view message) {
    GameManager::ShowGlobalMessage(message);
    if (UIMainMenu::Me) UIMainMenu::Me->RefreshCoins();
    if (UIShop::Me) UIShop::Me->RefreshPlayerCoins();
}

void Restore(std::string_view data, const std::string& error) {
    if (!error.empty()) return ReportFailedRestore(error);
    if (data.empty()) return ReportFailedRestore(kNoData);
    // A copy that can be read always replaces the save, so one that did not has failed.
    if (!SaveGameManager::Me || !SaveGameManager::Me->RestoreSaveFile(data).reloaded) {
        return ReportFailedRestore("Restore Save File returned false.");
    }
    ReportRestored("Restore successful!");
}

// The counterpart of Restore for a restore the player did not ask for: failures go to the debug
// display instead of a global message.
void RestoreAutomatically(std::string_view data, const std::string& error) {
    if (!error.empty()) return ReportFailedAutomaticRestore(error);
    if (data.empty()) return ReportFailedAutomaticRestore(kNoData);
    const auto [reloaded, more] =
        SaveGameManager::Me ? SaveGameManager::Me->RestoreSaveFileAutomatically(data) : SaveFile::Restoration{};
    if (reloaded) return ReportRestored("Restored save data from cloud!");
    // Tells two cases apart: False means the cloud copy was not ahead, True that it was ahead and
    // still was not reloaded.
    ReportFailedAutomaticRestore(fmt::format("Has cloud more progress: {}", more ? "True" : "False"));
}

}  // namespace

void GameServicesManager::SaveGame(std::string saveFileBytes) {
    if (!IsInitialized()) return;
    // Kept in a member because WriteSavedGame reads it from a callback. If another save is asked
    // for before the open has finished, the newer bytes replace these and are what gets written.
    dataToSave = std::move(saveFileBytes);
    GameManager::ShowGlobalMessage("Saving to cloud...");
    // Attempt covers what the call itself throws. A failure that the service reports later arrives
    // as error text and goes to ReportFailedSave.
    Attempt("SaveGame",
            "Save exception: ", [this] { OpenSavedGame(&GameServicesManager::WriteSavedGame, ReportFailedSave); });
}

void GameServicesManager::RestoreGame() {
    GameManager::ShowGlobalMessage("Restoring from cloud...");
    Attempt("RestoreGame",
            "Restore exception: ", [this] { OpenSavedGame(&GameServicesManager::ReadSavedGame, ReportFailedRestore); });
}

void GameServicesManager::TryRestoringSaveFromCloudIfItHasMoreProgress() {
    const auto failed = [](const std::string& error) { GameManager::ShowDebugMessage("Restore failed: " + error); };
    // Capturing by reference is enough here: the lambda runs inside Attempt, and OpenSavedGame
    // takes its own copy of `failed` to keep.
    Attempt("RestoreGame",
            "Restore exception: ", [&] { OpenSavedGame(&GameServicesManager::TryRestoreAutomatically, failed); });
}

void GameServicesManager::OpenSavedGame(Opened opened, std::function<void(const std::string&)> failed) {
    Cloud().Open(
        SAVED_GAME_NAME, ConflictResolutionFunction,
        [self = Ref(this), opened, failed = std::move(failed)](const SavedGame& game, const std::string& error) {
            if (!error.empty()) return failed(error);
            if (self) (*self.*opened)(game);
        });
}

SavedGames::Resolution GameServicesManager::ConflictResolutionFunction(std::string_view /*baseData*/,
                                                                       std::string_view remoteData) {
    const auto [ok, more] = SaveFile::CheckSaveDataFromCloud(SaveGameManager::gameFileName, remoteData);
    // The remote copy has to be both readable and further along. If it is damaged, or only level
    // with the local save, the base version stays.
    return ok && more ? SavedGames::Resolution::UseRemote : SavedGames::Resolution::UseBase;
}

void GameServicesManager::WriteSavedGame(const SavedGame& savedGame) {
    // An empty save is refused here, before it can overwrite the cloud copy.
    if (dataToSave.empty()) return LogError("Saved game data is null!");
    if (!savedGame.isOpen) return LogError("You must open the saved game before writing to it.");
    Cloud().Write(savedGame, dataToSave, [](const SavedGame&, const std::string& error) {
        if (!error.empty()) return ReportFailedSave(error);
        LogInfo("Saved game data has been written successfully!");
        GameManager::ShowGlobalMessage("Save successful!");
    });
}

void GameServicesManager::ReadSavedGame(const SavedGame& savedGame) {
    if (!savedGame.isOpen) return WriteLog(LogLevel::Error, kNotOpenForReading);
    Cloud().Read(savedGame, Restore);
}

void GameServicesManager::TryRestoreAutomatically(const SavedGame& savedGame) {
    if (!savedGame.isOpen) return WriteLog(LogLevel::Error, kNotOpenForReading);
    Cloud().Read(savedGame, RestoreAutomatically);
}

}  // namespace tarvock
