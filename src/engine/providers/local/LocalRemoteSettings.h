#pragma once

#include "engine/providers/RemoteSettings.h"
#include "engine/providers/WebClient.h"
#include "engine/providers/local/Surroundings.h"
#include "engine/storage/KeyValues.h"

namespace tarvock {

/// Remote settings as one JSON object, in a file or on a web server.
class LocalRemoteSettings final : public RemoteSettings {
public:
    LocalRemoteSettings(Surroundings around, WebClient& web) : around(std::move(around)), web(web) {}

    void Fetch(std::function<void()> updated) override;
    bool GetBool(std::string_view key, bool fallback) const override;
    int GetInt(std::string_view key, int fallback) const override;

private:
    WebResponse ReadLocalFile() const;
    bool Accept(const WebResponse& response);

    Surroundings around;
    WebClient& web;
    KeyValues values;
};

}  // namespace tarvock
