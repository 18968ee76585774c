/*
 * Fetches a JSON object of settings from a web address or a file in the user folder, and serves
 * typed lookups from the last one accepted. Both sources end in the same WebResponse, so Accept
 * handles their errors alike, and both answer after Fetch has returned.
 */
#include "engine/providers/local/LocalRemoteSettings.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace tarvock {
namespace {

// The type of the fallback decides which type is looked for. A key that is absent gives the
// fallback silently, one of another type gives it with a warning.
template <class T>
T Read(const KeyValues& values, std::string_view key, T fallback) {
    const std::optional<T> value = values.Find<T>(key);
    if (!value && values.Contains(key)) LogWarning("Remote setting {} is of the wrong type, and is ignored", key);
    return value.value_or(fallback);
}

}  // namespace

void LocalRemoteSettings::Fetch(std::function<void()> updated) {
    const auto receive = [this, updated = std::move(updated)](const WebResponse& response) {
        // The caller is told only of success; after a failure the lookups go on with the earlier
        // values.
        if (Accept(response)) updated();
    };
    const std::string& address = around.settings.remoteSettings;
    if (address.starts_with("http://") || address.starts_with("https://")) {
        web.Send({.url = address, .timeoutInSeconds = around.settings.remoteSettingsTimeout}, receive);
    } else {
        // The file is read on delivery, not during Fetch.
        around.mailbox.Post([this, receive] { receive(ReadLocalFile()); });
    }
}

bool LocalRemoteSettings::GetBool(std::string_view key, bool fallback) const {
    return Read(values, key, fallback);
}

int LocalRemoteSettings::GetInt(std::string_view key, int fallback) const {
    return Read(values, key, fallback);
}

WebResponse LocalRemoteSettings::ReadLocalFile() const {
    const std::filesystem::path file = around.userFolder / around.settings.remoteSettings;
    try {
        if (auto bytes = ReadWholeFile(file)) return {.error = {}, .body = std::move(*bytes)};
        return {.error = "there is no file " + file.string(), .body = {}};
    } catch (const std::runtime_error& error) {
        return {.error = error.what(), .body = {}};
    }
}

bool LocalRemoteSettings::Accept(const WebResponse& response) {
    if (!response.error.empty()) {
        LogWarning("No remote settings: {}", response.error);
        return false;
    }
    try {
        // Parsing comes before the assignment, so bad JSON throws while the old values are still
        // whole.
        values = KeyValues::FromJson(response.body);
        return true;
    } catch (const std::runtime_error& error) {
        LogWarning("No remote settings: {}", error.what());
        return false;
    }
}

}  // namespace tarvock
