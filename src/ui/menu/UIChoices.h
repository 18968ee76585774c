#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "ui/UIScreenBase.h"

namespace tarvock {

/// The story or the endless run. Choosing the run also makes it hard, and picks its first level.
class UIChooseGameMode final : public UIScreenBase {
public:
    static inline Ref<UIChooseGameMode> Me;

    Ref<Label> EndlessModeHighScoreText;

    static void Describe(Type<UIChooseGameMode>& type);

    void OnRegistered() override { Me = this; }
    void Initialize();
    static void OnSelectStoryMode();
    static void OnSelectEndlessMode();
    void OnEndlessModeAchievementsButtonClicked() const;

private:
    Ref<Toggle> storyMode;
    Ref<Toggle> endlessMode;
};

/// The hero or the heroine, each in the armour that is worn.
class UIChooseMaleOrFemale final : public UIScreenBase {
public:
    static inline Ref<UIChooseMaleOrFemale> Me;

    Sprite selectedButtonImage;
    Sprite unselectedButtonImage;
    Ref<Image> ZavivuvButtonImage;
    Ref<Image> RovovButtonImage;
    Ref<Image> ZavivuvSprite;
    Ref<Image> RovovSprite;

    static void Describe(Type<UIChooseMaleOrFemale>& type);

    void OnRegistered() override { Me = this; }
    void Initialize();
    /// Saved at once.
    void SelectZavivuvOrRovov(bool isZavivuv);
    void OnZavivuvClicked();
    void OnRovovClicked();
};

/// Four toggles, one for each difficulty. The choice reaches the disk with the next save.
class UIDifficultySelection final : public UIScreenBase {
public:
    static inline Ref<UIDifficultySelection> Me;

    static void Describe(Type<UIDifficultySelection>& type);

    void OnRegistered() override { Me = this; }
    void Initialize();
    static void OnSelectCasualDifficulty();
    static void OnSelectHardDifficulty();
    static void OnSelectUltraHardDifficulty();
    static void OnSelectEasyDifficulty();
};

}  // namespace tarvock
