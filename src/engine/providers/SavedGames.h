#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tarvock {

/// A named block of bytes in the signed-in player's cloud store.
struct SavedGame {
    std::string name;
    bool isOpen = false;
};

/// The cloud store. Every callback comes on a later frame, with an empty error on success.
class SavedGames {
public:
    enum class Resolution { UseBase, UseRemote };

    /// Chooses between the version this device knows and one that another device wrote meanwhile.
    using Resolver = std::function<Resolution(std::string_view baseData, std::string_view remoteData)>;
    using Callback = std::function<void(const SavedGame&, const std::string& error)>;
    using ReadCallback = std::function<void(std::string_view data, const std::string& error)>;

    virtual ~SavedGames() = default;
    virtual void Open(std::string name, Resolver resolver, Callback done) = 0;
    virtual void Write(const SavedGame& game, std::string data, Callback done) = 0;
    virtual void Read(const SavedGame& game, ReadCallback done) = 0;
};

}  // namespace tarvock
