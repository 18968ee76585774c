/*
 * Keeps saved games in a shared folder and notices when two devices have written without seeing
 * each other's version. Each operation runs from the mailbox, inside Attempt, which turns
 * exceptions into the error text for the callback. Store compares the current version with the one
 * this device last knew, and leaves a conflict file if they differ. Open later puts each such file
 * to the resolver.
 */
#include "engine/providers/local/LocalSavedGames.h"

#include <set>

#include "engine/providers/Providers.h"
#include "engine/storage/Files.h"

namespace tarvock {
namespace {

namespace fs = std::filesystem;

constexpr const char* kConflictExtension = ".conflict";

std::set<fs::path> ConflictsIn(const fs::path& folder, const std::string& name) {
    std::set<fs::path> conflicts;
    // Iterating over a folder that does not exist would throw, and before the first write there
    // may be none.
    if (!fs::exists(folder)) return conflicts;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        // Takes off two extensions: slot.phone.conflict becomes slot.phone, then slot. This relies
        // on device ids without dots.
        if (file.extension() == kConflictExtension && file.stem().stem() == name) conflicts.insert(file);
    }
    return conflicts;
}

}  // namespace

void LocalSavedGames::Open(std::string name, Resolver resolver, Callback done) {
    around.mailbox.Post([=, this] {
        const std::string error = Attempt([&] { ResolveConflicts(name, resolver); });
        done({.name = name, .isOpen = error.empty()}, error);
    });
}

void LocalSavedGames::Write(const SavedGame& game, std::string data, Callback done) {
    around.mailbox.Post([=, this] { done(game, Attempt([&] { Store(game.name, data); })); });
}

void LocalSavedGames::Read(const SavedGame& game, ReadCallback done) {
    around.mailbox.Post([=, this] {
        std::string data;
        const std::string error = Attempt([&] {
            data = ReadWholeFile(CurrentVersion(game.name)).value_or("");
            // An absent or empty save is not recorded as known.
            if (!data.empty()) WriteWholeFile(KnownVersion(game.name), data);
        });
        done(data, error);
    });
}

std::string LocalSavedGames::Attempt(const std::function<void()>& work) const {
    // Checked on delivery, so what counts is the sign-in at that moment, not when the operation
    // was requested.
    if (!account.IsSignedIn()) return "Not signed in.";
    try {
        work();
        return {};
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

void LocalSavedGames::ResolveConflicts(const std::string& name, const Resolver& resolver) const {
    for (const fs::path& conflict : ConflictsIn(CloudFolder(), name)) {
        std::string base = ReadWholeFile(CurrentVersion(name)).value_or("");
        std::string remote = ReadWholeFile(conflict).value_or("");
        // A conflict equal to the known version is this device's own. If it wrote B while
        // another's A was current, the swap gives the resolver B as base and A as remote.
        if (remote == ReadWholeFile(KnownVersion(name))) std::swap(base, remote);

        const std::string& chosen = resolver(base, remote) == Resolution::UseRemote ? remote : base;
        WriteWholeFile(CurrentVersion(name), chosen);
        WriteWholeFile(KnownVersion(name), chosen);
        // Removed last, so a failed write leaves the conflict for the next Open.
        fs::remove(conflict);
    }
}

void LocalSavedGames::Store(const std::string& name, std::string_view data) const {
    const auto current = ReadWholeFile(CurrentVersion(name));
    // With no known version the two differ as well, so a device that has never read the save
    // cannot replace it.
    if (!current || current == ReadWholeFile(KnownVersion(name))) {
        WriteWholeFile(CurrentVersion(name), data);
    } else if (const std::string device = DeviceId(); device != kNoDeviceId) {
        WriteWholeFile(CloudFolder() / (name + "." + device + kConflictExtension), data);
    } else {
        throw std::runtime_error("This device has no id.");
    }
    // Also done after a conflict, which is how ResolveConflicts recognises this device's own file.
    WriteWholeFile(KnownVersion(name), data);
}

}  // namespace tarvock
