#include "core/CoreTypes.h"

#include "core/GameManager.h"
#include "core/SettingsManager.h"
#include "core/save/SaveGameManager.h"
#include "core/sound/MusicManager.h"
#include "core/sound/SoundManager.h"
#include "engine/data/Type.h"

namespace tarvock {

void AddCoreTypes() {
    Types::Add<GameManager>("GameManager");
    Types::Add<SettingsManager>("SettingsManager");
    Types::Add<SaveGameManager>("SaveGameManager");
    Types::Add<SoundManager>("SoundManager");
    Types::Add<MusicManager>("MusicManager");
    Types::Add<SFXAudioSourceEnableDisable>("SFXAudioSourceEnableDisable");
}

}  // namespace tarvock
