#pragma once

#include "services/RewardHandler.h"
#include "ui/UIScreenBase.h"

namespace tarvock {

/// One button for each world: the child of "ButtonContainer" at index k stands for world k + 1.
class UIWorldSelection final : public UIScreenBase {
public:
    static inline Ref<UIWorldSelection> Me;

    static void Describe(Type<UIWorldSelection>& type);

    void OnRegistered() override { Me = this; }
    void Initialize();
    void ButtonChooseWorld(int worldNumber) const;
};

/// One button for each level of the chosen world, with what the player has found there and how hard it was won.
class UILevelSelection final : public UIScreenBase {
public:
    static inline Ref<UILevelSelection> Me;

    Sprite starEmptySprite;
    Sprite starFullSprite;
    Sprite starFullUltraHardSprite;
    Ref<SceneObject> SkipLevelButtonObject;
    Ref<SceneObject> PlayButtonObject;

    static void Describe(Type<UILevelSelection>& type);

    void OnRegistered() override { Me = this; }
    void Initialize();
    void InitializeButtonStars(SceneObject* starContainer, int worldNumber, int levelNumber,
                               bool isLevelUnlocked) const;
    void ButtonChooseLevel(int worldNumber, int levelNumber);
    /// A rewarded advert opens the level after the chosen one.
    void SkipLevel();
    void AdWatchedToUnlockLevel(AdShowResult result);

private:
    void OnCreate() override { missingLevelWarning = GetChildObject("MissingLevelWarning"); }
    void ShowLevelNotDesignedYet(int levelNumber, const std::string& levelName) const;
    void ShowSkipButtonIfOffered(int worldNumber, int levelNumber) const;

    Ref<SceneObject> missingLevelWarning;
};

}  // namespace tarvock
