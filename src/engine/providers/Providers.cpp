/*
 * Builds the local provider of each service around one user folder, one copy of the settings and
 * one mailbox, and drives the mailbox and the web client at the start of each frame. It also sends
 * analytics events and keeps the device id.
 */
#include "engine/providers/Providers.h"

#include <cctype>
#include <random>

#include "engine/base/Log.h"
#include "engine/providers/local/LocalAdverts.h"
#include "engine/providers/local/LocalAnalytics.h"
#include "engine/providers/local/LocalGameServices.h"
#include "engine/providers/local/LocalRating.h"
#include "engine/providers/local/LocalRemoteSettings.h"
#include "engine/providers/local/LocalSavedGames.h"
#include "engine/providers/local/LocalSharing.h"
#include "engine/storage/Files.h"

namespace tarvock {

Providers::Providers() : settings(*Use<Resources>().Load<ProviderSettings>(ProviderSettings::kPath)) {
    const Surroundings around{Engine::Get().Options().userFolder, settings, mailbox};
    // One object serves as both game services and system user, and saved games are given it too,
    // so it has to be made first.
    const auto profile = std::make_shared<LocalGameServices>(around);
    gameServices = profile;
    systemUser = profile;
    savedGames = std::make_shared<LocalSavedGames>(around, *profile);
    adNetwork = std::make_shared<LocalAdNetwork>(around);
    adService = std::make_shared<LocalAdService>(around);
    remoteSettings = std::make_shared<LocalRemoteSettings>(around, web);
    analytics = std::make_shared<LocalAnalytics>(around.userFolder);
    rating = std::make_shared<LocalRating>(around.userFolder);
    sharing = std::make_shared<LocalSharing>(around.userFolder);
}

void Providers::OnFrameBegin() {
    mailbox.Deliver();
    // Reports at most one finished request a frame.
    web.Poll();
}

void SendAnalyticsEvent(std::string_view event, const Analytics::Data& data) {
    Use<Providers>().analytics->Send(event, data);
}

std::string DeviceId() {
    const std::filesystem::path file = Engine::Get().Options().userFolder / "device-id";
    try {
        std::string id = ReadWholeFile(file).value_or("");
        // It becomes part of file names and requests.
        std::erase_if(id, [](unsigned char character) { return !std::isalnum(character); });
        // True for a missing file, and for one that holds no letter or digit.
        if (id.empty()) {
            // Not the game's own chance: two devices started with one seed must still differ.
            std::random_device chance;
            // Each number is padded to eight hexadecimal digits, so an id has sixteen: 0x2a
            // becomes 0000002a.
            id = fmt::format("{:08x}{:08x}", chance(), chance());
            // When this throws, the new id is dropped for kNoDeviceId; otherwise each call would
            // return a different one.
            WriteWholeFile(file, id);
        }
        return id;
    } catch (const std::runtime_error& error) {
        LogError("No device id: {}", error.what());
        return std::string(kNoDeviceId);
    }
}

}  // namespace tarvock
