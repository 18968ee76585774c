#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace tarvock {

/// What a developer can turn on, by a hidden command or in the development mode.
struct DeveloperSwitches {
    /// Levels are generated, not loaded.
    bool ShouldRunRandomGenerator = false;
    bool ShouldSpawnPlayerWithoutLevel = false;
    /// The level selection chooses `DebugLevelToLoad`.
    bool ShouldSkipMenu = false;
    bool GodMode = false;
    bool UnlockAllLevels = false;
    bool ShowLevelComingSoonMessage = false;
    bool DebugMessagesOn = false;
    bool UnlockAllItems = false;
    /// In the development mode, the next load takes `DebugLevelToLoad`.
    bool ForceLoadDebugLevel = false;
    std::string DebugLevelToLoad;
    /// In the development mode, level exits do nothing.
    bool IsRogueLiteMode = false;
};

/// Holds the developer's switches. It starts with all of them off, so that none left on in the scene reaches a player.
class SettingsManager final : public Component, public DeveloperSwitches {
public:
    static inline Ref<SettingsManager> Me;

    static void Describe(Type<SettingsManager>& type);

    /// Whether the level selection is to choose `DebugLevelToLoad`.
    bool SkipsToDebugLevel() const { return ShouldSkipMenu && !DebugLevelToLoad.empty(); }

private:
    void OnCreate() override { Me = this; }
    void OnStart() override { static_cast<DeveloperSwitches&>(*this) = {}; }
};

}  // namespace tarvock
