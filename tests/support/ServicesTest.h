#pragma once

#include "core/GameManager.h"
#include "core/save/SaveGameManager.h"
#include "services/GameServicesManager.h"
#include "services/PlatformManager.h"
#include "support/EngineTest.h"

namespace tarvock {

/// The managers of the save, the sound and the platform services, without the main flow that would drive them.
class ServicesTest : public EngineTest {
protected:
    /// Quits if need be, launches with `options` as they are now, and waits until the services have answered.
    void Launch();
    /// Makes the next launch that of the free edition on a phone.
    void UseFreeEditionOnAPhone();
    /// Gives the game a catalogue of "Weapon.0" to "Weapon.9", and as many abilities and skins.
    static void UseNumberedItems();
    /// The two files of the user folder that the next launch reads its settings from.
    void SetProviderSettings(const std::string& yaml) const;
    void SetRemoteSettings(const std::string& json) const;

    static GameManager& Game() { return *GameManager::Me; }
    static SaveGameManager& Saves() { return *SaveGameManager::Me; }
    static PlatformManager& Store() { return *PlatformManager::Me; }
    static GameServicesManager& Services() { return *GameServicesManager::Me; }

    std::filesystem::path SavePath() const { return options.userFolder / SaveGameManager::gameFileName; }
    /// The bytes of the present save with these values changed.
    static std::string SaveWith(const std::string& json);
    /// How many lines of the analytics file contain the text.
    int Reported(std::string_view text) const;
};

}  // namespace tarvock
