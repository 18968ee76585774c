/*
 * Names the fields of the provider settings for reading, and loads them from the shipped resource
 * with the user's own file on top.
 */
#include "engine/providers/ProviderSettings.h"

#include "engine/data/Type.h"
#include "engine/storage/Files.h"

namespace tarvock {

void ProviderSettings::Describe(Type<ProviderSettings>& type) {
    type.Field("remoteSettings", &ProviderSettings::remoteSettings);
    type.Field("remoteSettingsTimeout", &ProviderSettings::remoteSettingsTimeout);
    type.Field("adNetwork", &ProviderSettings::adNetwork);
    type.Field("adService", &ProviderSettings::adService);
    type.Field("signInFails", &ProviderSettings::signInFails);
    type.Field("cloudFolder", &ProviderSettings::cloudFolder);
    type.Field("uploadEndpoint", &ProviderSettings::uploadEndpoint);
    type.Field("uploadKey", &ProviderSettings::uploadKey);
    type.Field("links", &ProviderSettings::links);
}

Asset<ProviderSettings> ProviderSettings::Load(const std::string& path) {
    // Read outside the `try`: an error in the shipped resource reaches the caller.
    const DataNode shipped = Use<Resources>().Yaml(path);
    const std::filesystem::path userFile = Engine::Get().Options().userFolder / "providers.yaml";
    try {
        // A missing file counts as empty text.
        const DataNode user = DataNode::Parse(ReadWholeFile(userFile).value_or(""), userFile.string());
        // Fields that the user's file leaves out keep their shipped values.
        if (user) return std::make_shared<ProviderSettings>(user.Over(shipped).As<ProviderSettings>());
    } catch (const std::runtime_error& error) {
        // A user file that cannot be read or converted is logged, and the shipped settings serve
        // alone.
        LogFault("{}", error.what());
    }
    return std::make_shared<ProviderSettings>(shipped.As<ProviderSettings>());
}

}  // namespace tarvock
