#pragma once

#include "engine/providers/GameServices.h"
#include "engine/providers/SavedGames.h"
#include "engine/providers/local/Surroundings.h"

namespace tarvock {

/// A cloud store in a folder, which several user folders can share as several devices would.
///
/// NAME.save is the current version. A device that writes without having seen that version does not replace it, but
/// leaves NAME.DEVICE.conflict beside it, for the resolver of whoever opens the saved game next.
class LocalSavedGames final : public SavedGames {
public:
    LocalSavedGames(Surroundings around, const GameServices& account) : around(std::move(around)), account(account) {}

    void Open(std::string name, Resolver resolver, Callback done) override;
    void Write(const SavedGame& game, std::string data, Callback done) override;
    void Read(const SavedGame& game, ReadCallback done) override;

private:
    /// Does the work if the player is signed in, and returns the error, if any.
    std::string Attempt(const std::function<void()>& work) const;
    void ResolveConflicts(const std::string& name, const Resolver& resolver) const;
    void Store(const std::string& name, std::string_view data) const;

    std::filesystem::path CloudFolder() const { return around.userFolder / around.settings.cloudFolder; }
    std::filesystem::path CurrentVersion(const std::string& name) const { return CloudFolder() / (name + ".save"); }
    /// This device's copy of the version that it last read, wrote or chose.
    std::filesystem::path KnownVersion(const std::string& name) const { return around.userFolder / (name + ".known"); }

    Surroundings around;
    const GameServices& account;
};

}  // namespace tarvock
