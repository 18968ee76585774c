#pragma once

#include <string_view>

#include "core/save/SavedItems.h"
#include "core/save/SavedOptions.h"
#include "core/save/SavedProgress.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace tarvock {

class Template;

/// The one object that runs the game's flow. Its bases are the values that outlive the application.
class GameManager final : public Component, public SavedProgress, public SavedItems, public SavedOptions {
public:
    static inline Ref<GameManager> Me;

    int MaxTreasureChestsInThisLevel = 2;

    static void Describe(Type<GameManager>& type);

    bool HasStarted() const { return hasStarted; }
    static bool IsTabletDevice();

    /// Dropped until the sound manager has been loaded.
    void PlaySound(std::string_view key, bool important = false) const;
    void PlaySound(const Asset<Sound>& clip, bool important = false) const;

    /// Shows `text` on the message bar, or `debugModeText` instead while debug messages are on.
    static void ShowGlobalMessage(std::string_view text, std::string_view debugModeText = {});
    static void ShowDebugMessage(std::string_view text) { ShowGlobalMessage({}, text); }

    /// Counts the launch, and gives a new save its first values.
    void Load();

private:
    static void DescribeSavedValues(Type<GameManager>& type);

    void OnCreate() override;
    void OnStart() override { StartRoutine(StartUp()); }
    Routine StartUp();
    void OnSoundManagerLoaded(const Asset<Template>& loaded);

    bool hasStarted = false;
    Ref<SceneObject> soundManager;
};

}  // namespace tarvock
