#pragma once

#include <map>
#include <string>

#include "engine/data/Resources.h"

namespace tarvock {

template <class T>
class Type;

/// What a local source of adverts does when it is asked for one.
enum class AdvertSupply { Ready, None, Slow, Failing };

/// The addresses and switches of the providers. data/Settings/Providers.yaml explains each.
struct ProviderSettings {
    static constexpr const char* kPath = "Settings/Providers";

    std::string remoteSettings;
    float remoteSettingsTimeout = 5;
    AdvertSupply adNetwork = AdvertSupply::Ready;
    AdvertSupply adService = AdvertSupply::Ready;
    bool signInFails = false;
    std::string cloudFolder;
    std::string uploadEndpoint;
    std::string uploadKey;
    std::map<std::string, std::string> links;

    static void Describe(Type<ProviderSettings>& type);
    /// The resource, with the user folder's providers.yaml laid over it.
    static Asset<ProviderSettings> Load(const std::string& path);
};

}  // namespace tarvock
