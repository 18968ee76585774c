#include "support/ServicesTest.h"

#include <fstream>

#include "engine/storage/Files.h"

namespace tarvock {

void ServicesTest::Launch() {
    Restart();
    Make(R"(
children:
  Services: {base: Scenes/Main/Services}
  Music: {base: Scenes/Main/Music}
  Game:
    components: {GameManager: {}, SaveGameManager: {}, SettingsManager: {}}
)");
    RunSeconds(0.25);
}

void ServicesTest::UseFreeEditionOnAPhone() {
    options.edition = "free";
    options.device = {Platform::Android, {2340, 1080}, 420, 4096};
}

void ServicesTest::SetProviderSettings(const std::string& yaml) const {
    WriteWholeFile(options.userFolder / "providers.yaml", yaml);
}

void ServicesTest::SetRemoteSettings(const std::string& json) const {
    WriteWholeFile(options.userFolder / "remote-settings.json", json);
}

std::string ServicesTest::SaveWith(const std::string& json) {
    KeyValues values = Saves().File().Contents().Values();
    const KeyValues changes = KeyValues::FromJson(json);
    for (const auto& [key, value] : changes.All()) values.Set(key, value);
    return KeyValueFile::Encode(values);
}

int ServicesTest::Reported(std::string_view text) const {
    std::ifstream file(options.userFolder / "analytics.jsonl");
    int count = 0;
    for (std::string line; std::getline(file, line);) count += line.find(text) != std::string::npos;
    return count;
}

}  // namespace tarvock
