#pragma once

#include <memory>
#include <string>

#include "engine/providers/Adverts.h"
#include "engine/providers/Analytics.h"
#include "engine/providers/GameServices.h"
#include "engine/providers/ProviderSettings.h"
#include "engine/providers/Rating.h"
#include "engine/providers/RemoteSettings.h"
#include "engine/providers/SavedGames.h"
#include "engine/providers/Sharing.h"
#include "engine/providers/WebClient.h"
#include "engine/providers/local/Mailbox.h"

namespace tarvock {

/// The one provider of each outside service. All are local, and touch the disk only once they are used.
class Providers final : public Service {
public:
    Providers();

    ProviderSettings settings;
    Mailbox mailbox;
    WebClient web;

    std::shared_ptr<AdNetwork> adNetwork;
    std::shared_ptr<AdService> adService;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<GameServices> gameServices;
    std::shared_ptr<SystemUser> systemUser;
    std::shared_ptr<SavedGames> savedGames;
    std::shared_ptr<RemoteSettings> remoteSettings;
    std::shared_ptr<Rating> rating;
    std::shared_ptr<Sharing> sharing;

    /// The address that the settings give for a name. Throws when they have none.
    const std::string& Link(const std::string& name) const { return settings.links.at(name); }

private:
    void OnFrameBegin() override;
};

/// Tells this user folder from all others; "n/a" when it cannot be stored.
std::string DeviceId();
inline constexpr std::string_view kNoDeviceId = "n/a";

}  // namespace tarvock
