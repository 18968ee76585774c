#pragma once

#include "engine/base/Random.h"
#include "engine/scene/Component.h"

namespace tarvock {

class Player;

/// Lets the hero behind the main menu fight on his own, one enemy at a time, until none is left.
class MainMenuPlayerDemo final : public Component {
public:
    using Enemies = std::vector<Ref<SceneObject>>;

    float minTimeToCast = 2;
    float maxTimeToCast = 5;
    Enemies enemiesOnGround;
    Enemies enemiesAboveGround;

    static void Describe(Type<MainMenuPlayerDemo>& type);

    static void EnableDisableEnemies(const Enemies& enemyArray, bool enable);
    static bool AreEnemiesLeft(const Enemies& enemyArray, bool checkIfEnabled);
    /// Returns whether there was one to show.
    static bool EnableRandomEnemy(const Enemies& enemyArray);
    void ShowJustOneEnemy() const;
    void OnEnemyEnteredRange() const;

private:
    void OnEnable() override { draws.SwitchIn(); }
    void OnDisable() override { draws.SwitchOut(); }
    void OnStart() override;
    void OnFrame() override;
    void Fight(bool isEnemyOnGround, bool isEnemyAbove);
    void WaitForNextEnemy();

    /// The show and its foes draw from these, so that the game's draws do not depend on how long the menu showed.
    RandomStream draws;
    Ref<Player> player;
    bool noMoreEnemies = false;
    float timeToCast = 5;
    float jumpThrowTimer = 0;
    float timeBeforeNextSpawn = 5;
};

/// The reach of the demo hero's sword: he strikes at any enemy or fireball that enters it.
class MainMenuPlayerDemoCircleCollider final : public Component {
public:
    Ref<MainMenuPlayerDemo> playerDemoScript;

    static void Describe(Type<MainMenuPlayerDemoCircleCollider>& type);

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tarvock
