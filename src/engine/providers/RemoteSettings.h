#pragma once

#include <functional>
#include <string_view>

namespace tarvock {

/// Values that the maker can change after release.
class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;

    /// Asks for the current values. `updated` comes on a later frame, or never when they cannot be had.
    virtual void Fetch(std::function<void()> updated) = 0;
    virtual bool GetBool(std::string_view key, bool fallback) const = 0;
    virtual int GetInt(std::string_view key, int fallback) const = 0;
};

}  // namespace tarvock
