#pragma once

#include <filesystem>
#include <map>

#include "engine/providers/GameServices.h"
#include "engine/providers/SavedGames.h"

namespace tarvock {

/// A cloud store in a folder, which several user folders can share as several devices would.
///
/// NAME.save is the current version. A device that writes without having seen that version does not replace it, but
/// leaves NAME.DEVICE.conflict beside it, for the resolver of whoever opens the saved game next.
class LocalSavedGames final : public SavedGames {
public:
    struct Places {
        std::filesystem::path cloudFolder;
        /// Where this device keeps its own copy of the version it last read, wrote or chose.
        std::filesystem::path cacheFolder;
    };

    LocalSavedGames(Places where, std::function<std::string()> getDeviceId, const GameServices& services);

    void Open(std::string name, Resolver resolver, Callback done) override;
    void Write(const SavedGame& game, std::string data, Callback done) override;
    void Read(const SavedGame& game, ReadCallback done) override;

private:
    /// Does the work if the player is signed in, and gives the error, if any.
    std::string Attempt(const std::function<void()>& work) const;
    void ResolveConflicts(const std::string& name, const Resolver& resolver) const;
    std::filesystem::path CurrentVersion(const std::string& name) const;
    std::filesystem::path KnownVersion(const std::string& name) const;

    Places places;
    std::function<std::string()> deviceId;
    const GameServices& gameServices;
};

} // namespace tarvock
