/*
 * Publishes the developer's switches by name, so that they can be read and set without code that
 * knows the class.
 */
#include "core/SettingsManager.h"

#include "engine/data/Type.h"

namespace tarvock {

// The switches live in the DeveloperSwitches base, which OnStart overwrites with defaults: values
// set through these fields before then are lost, and later ones hold.
void SettingsManager::Describe(Type<SettingsManager>& type) {
    type.Field("ShouldRunRandomGenerator", &SettingsManager::ShouldRunRandomGenerator);
    type.Field("ShouldSpawnPlayerWithoutLevel", &SettingsManager::ShouldSpawnPlayerWithoutLevel);
    type.Field("ShouldSkipMenu", &SettingsManager::ShouldSkipMenu);
    type.Field("GodMode", &SettingsManager::GodMode);
    type.Field("UnlockAllLevels", &SettingsManager::UnlockAllLevels);
    type.Field("ShowLevelComingSoonMessage", &SettingsManager::ShowLevelComingSoonMessage);
    type.Field("DebugMessagesOn", &SettingsManager::DebugMessagesOn);
    type.Field("UnlockAllItems", &SettingsManager::UnlockAllItems);
    type.Field("ForceLoadDebugLevel", &SettingsManager::ForceLoadDebugLevel);
    type.Field("DebugLevelToLoad", &SettingsManager::DebugLevelToLoad);
    type.Field("IsRogueLiteMode", &SettingsManager::IsRogueLiteMode);
}

}  // namespace tarvock
