/*
 * Sets up the service managers for a test, along with the files they work with. Options and
 * settings files come first, then Launch builds a new engine on them. The catalogue and save
 * helpers go through the managers' Me, so they need a launch before them.
 */
#include "support/ServicesTest.h"

#include <fstream>

#include "engine/storage/Files.h"

namespace tarvock {
namespace {

// The pointer to member says which vector to fill, so that one template serves weapons, abilities
// and skins.
template <class List, class Item>
Asset<List> NumberedItems(std::vector<Asset<Item>> List::*items) {
    const auto list = std::make_shared<List>();
    for (int number = 0; number < 10; ++number) {
        const auto item = std::make_shared<Item>();
        item->ItemId = fmt::format("{}.{}", item->GetItemType(), number);
        (*list.*items).push_back(item);
    }
    return list;
}

}  // namespace

void ServicesTest::Launch() {
    Restart();
    // Services and Music come from the main scene's templates; the other managers are added as
    // bare components.
    Make(R"(
children:
  Services: {base: Scenes/Main/Services}
  Music: {base: Scenes/Main/Music}
  UI: {components: {UIManager: {}}}
  Game:
    components: {GameManager: {}, SaveGameManager: {}, SettingsManager: {}}
)");
    RunSeconds(0.25);
}

void ServicesTest::UseFreeEditionOnAPhone() {
    options.edition = "free";
    options.device = {Platform::Android, {2340, 1080}, 420, 4096};
}

void ServicesTest::UseNumberedItems() {
    Game().WeaponList = NumberedItems(&ListWeapons::Weapons);
    Game().AbilityList = NumberedItems(&ListAbilities::Abilities);
    Game().SkinList = NumberedItems(&ListSkins::Skins);
}

void ServicesTest::SetProviderSettings(const std::string& yaml) const {
    WriteWholeFile(options.userFolder / "providers.yaml", yaml);
}

void ServicesTest::SetRemoteSettings(const std::string& json) const {
    WriteWholeFile(options.userFolder / "remote-settings.json", json);
}

// Lays the given keys over the present values, and the keys not named keep theirs. The result is
// returned encoded and is not written to disk here.
std::string ServicesTest::SaveWith(const std::string& json) {
    KeyValues values = Saves().File().Contents().Values();
    const KeyValues changes = KeyValues::FromJson(json);
    for (const auto& [key, value] : changes.All()) values.Set(key, value);
    return KeyValueFile::Encode(values);
}

int ServicesTest::Reported(std::string_view text) const {
    std::ifstream file(options.userFolder / "analytics.jsonl");
    int count = 0;
    // A line that holds the text twice counts once, and a file that does not exist gives 0.
    for (std::string line; std::getline(file, line);) count += line.find(text) != std::string::npos;
    return count;
}

}  // namespace tarvock
