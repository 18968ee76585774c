/*
 * Gives scripts probes for the saved game, for how often a sound was played and for the last
 * opened link. Only the saved value can be set as well.
 */
#include "core/save/SaveGameManager.h"
#include "driver/Driver.h"
#include "engine/audio/Audio.h"
#include "engine/providers/Links.h"

namespace tarvock {
namespace {

KeyValueFile& Save() {
    return SaveGameManager::Me->File().Contents();
}

// Bool, int and float are tried in this order, and the first that fits decides the kind. A missing
// key gives an empty Value, and what is no string either comes back as its JSON.
Value SavedValue(const std::string& key) {
    const KeyValues& values = Save().Values();
    if (!values.Contains(key)) return {};
    if (const auto flag = values.Find<bool>(key)) return *flag;
    if (const auto whole = values.Find<int>(key)) return *whole;
    if (const auto number = values.Find<float>(key)) return *number;
    return values.Get<std::string>(key, values.JsonOf(key));
}

/// JSON, or else a bare word.
KeyValues::Entry ReadEntry(const std::string& text) {
    try {
        // Wrapped in an object, 5 is read as a number and "5" with its quotes as a string; a bare
        // hello does not parse and is kept as text.
        return KeyValues::FromJson("{\"value\": " + text + "}").All().at("value");
    } catch (const std::runtime_error&) {
        return text;
    }
}

/// save KEY
Probe SaveProbe(Words& words) {
    const std::string key = words.Take();
    return {[key] { return SavedValue(key); }, [key](const std::string& text) { Save().Set(key, ReadEntry(text)); }};
}

/// played SOUND
Probe PlayedProbe(Words& words) {
    return {[path = words.Take()] { return Value(Use<Audio>().TimesPlayed(path)); }};
}

}  // namespace

void AddServiceLines(Driver& driver) {
    driver.AddProbe("save", SaveProbe);
    driver.AddProbe("played", PlayedProbe);
    driver.AddSimpleProbe("link", [] { return Use<Links>().LastOpened(); });
}

}  // namespace tarvock
