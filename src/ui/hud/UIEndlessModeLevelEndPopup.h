/*
 * Declares the popup that closes a level of an endless run, together with the points each kind of
 * find is worth.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/UIScreenBase.h"

namespace tarvock {

// Declaring the enum is enough here, because it appears just as a parameter type.
enum class AdShowResult;

/// Ends every level of an endless run: the run's score, the best one kept, and the way on or home.
class UIEndlessModeLevelEndPopup final : public UIScreenBase {
public:
    static inline Ref<UIEndlessModeLevelEndPopup> Me;
    // Score and the "(x500)" style labels share these constants, so the shown multipliers match
    // the total.
    static constexpr int kPointsPerLevel = 500;
    static constexpr int kPointsPerChest = 20;
    static constexpr int kPointsPerSecretChest = 50;

    Ref<Label> LevelCountText;
    Ref<Label> LevelPointText;
    Ref<Label> ChestCountText;
    Ref<Label> ChestPointText;
    Ref<Label> SecretChestCountText;
    Ref<Label> SecretChestPointText;
    Ref<Label> TotalPointText;
    Ref<Label> ZezizCountText;
    Ref<Label> CoinCountText;
    Ref<SceneObject> ButtonNextLevel;
    Ref<SceneObject> ButtonRestart;

    static void Describe(Type<UIEndlessModeLevelEndPopup>& type);
    void OnRegistered() override { Me = this; }

    static int Score(int levels, int chests, int secretChests);
    void InitializeLevelEnded();
    void InitializePlayerDied();
    void PopulateCounts() const;
    void OnHomeClicked();
    void OnNextLevelClicked();
    void OnRestartClicked();
    // The object is switched off and not destroyed, so Me stays usable for the next level end.
    void ClosePopup() { Owner().SetActive(false); }

private:
    void InitializeUI();
    void Initialize(bool hasWon);
    static void GoToNextLevel();
    void CoinDoublerButtonHandler();
    void AdWatchedForCoins(AdShowResult result) const;
    void ShowCoins(int bonus) const;

    // Set by InitializeUI, so it must not be used before one of the public Initialize methods has
    // run.
    Ref<Button> ButtonCoinDoublerOnGameOverPopup;
};

}  // namespace tarvock
