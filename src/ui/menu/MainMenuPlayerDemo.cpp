/*
 * Plays a small fight behind the main menu, in which the player attacks enemies that appear one at
 * a time. OnStart equips the player and hides the enemies. After that OnFrame either fights the
 * active living enemy or waits and shows another one, until none is left alive and noMoreEnemies
 * ends the work. A separate trigger collider calls OnEnemyEnteredRange for the close attacks.
 */
#include "ui/menu/MainMenuPlayerDemo.h"

#include "actors/health/HealthBase.h"
#include "actors/player/Player.h"
#include "core/Utils.h"
#include "engine/data/Type.h"

namespace tarvock {
namespace {

constexpr int kEndlessApples = 10000;
constexpr float kChanceOfJumping = 0.1f;
constexpr float kJumpToThrowTime = 0.16f;
constexpr float kTimeBetweenEnemies = 3;
constexpr Vec2 kPuffOffset{0, 16};

// Gives null for an empty entry as well as for an object without health, so callers need one
// check.
Ref<HealthBase> HealthOf(const SceneObject* enemy) {
    return enemy ? enemy->GetComponent<HealthBase>() : nullptr;
}

}  // namespace

void MainMenuPlayerDemo::Describe(Type<MainMenuPlayerDemo>& type) {
    type.Field("minTimeToCast", &MainMenuPlayerDemo::minTimeToCast);
    type.Field("maxTimeToCast", &MainMenuPlayerDemo::maxTimeToCast);
    type.Field("enemiesOnGround", &MainMenuPlayerDemo::enemiesOnGround);
    type.Field("enemiesAboveGround", &MainMenuPlayerDemo::enemiesAboveGround);
    type.Property("noMoreEnemies", &MainMenuPlayerDemo::noMoreEnemies);
    type.Operation("OnEnemyEnteredRange", &MainMenuPlayerDemo::OnEnemyEnteredRange);
}

void MainMenuPlayerDemo::OnStart() {
    player = GetComponent<Player>();
    player->NumApples = kEndlessApples;
    player->EquipWeapon("Weapon.HeavyWoodenSword");
    player->SetSpineWeapon();
    player->EquipAbility("Ability.BasicZezizThrow");
    EnableDisableEnemies(enemiesOnGround, false);
    EnableDisableEnemies(enemiesAboveGround, false);
}

void MainMenuPlayerDemo::OnFrame() {
    if (noMoreEnemies) return;
    const bool isEnemyOnGround = AreEnemiesLeft(enemiesOnGround, true);
    const bool isEnemyAbove = AreEnemiesLeft(enemiesAboveGround, true);
    if (isEnemyOnGround || isEnemyAbove) {
        Fight(isEnemyOnGround, isEnemyAbove);
    } else {
        WaitForNextEnemy();
    }
}

// Runs while a living enemy is active, so both timers stand still between enemies.
void MainMenuPlayerDemo::Fight(bool isEnemyOnGround, bool isEnemyAbove) {
    timeToCast -= Time::Delta();
    if (timeToCast < 0) {
        timeToCast = Random::Range(minTimeToCast, maxTimeToCast);
        // With an enemy on the ground, about 90% of the casts are throws. The rest become a jump
        // if an enemy is above, and otherwise do nothing until the next cast. With an enemy above
        // and none on the ground, each cast is a jump.
        if (Random::Value() > kChanceOfJumping && isEnemyOnGround) {
            player->UseAbility();
        } else if (isEnemyAbove) {
            player->Jump();
            jumpThrowTimer = kJumpToThrowTime;
        }
    }
    // The throw follows the jump by 0.16 seconds. The countdown begins in the frame of the jump,
    // so at 60 frames a second the throw comes on the tenth call.
    if (jumpThrowTimer <= 0) return;
    jumpThrowTimer -= Time::Delta();
    if (jumpThrowTimer <= 0) player->UseAbility();
}

void MainMenuPlayerDemo::WaitForNextEnemy() {
    if (timeBeforeNextSpawn > 0) {
        timeBeforeNextSpawn -= Time::Delta();
        return;
    }
    ShowJustOneEnemy();
    timeBeforeNextSpawn = kTimeBetweenEnemies;
    // Counted after showing, and inactive enemies count too. The last enemy is still alive when it
    // appears, so the flag turns true one wait after its death.
    noMoreEnemies = !AreEnemiesLeft(enemiesOnGround, false) && !AreEnemiesLeft(enemiesAboveGround, false);
}

void MainMenuPlayerDemo::EnableDisableEnemies(const Enemies& enemyArray, bool enable) {
    for (SceneObject* enemy : enemyArray) {
        if (enemy) enemy->SetActive(enable);
    }
}

// An enemy without health does not count as left. Passing false for checkIfEnabled also counts
// living enemies that are hidden at the moment.
bool MainMenuPlayerDemo::AreEnemiesLeft(const Enemies& enemyArray, bool checkIfEnabled) {
    return std::ranges::any_of(enemyArray, [=](const SceneObject* enemy) {
        const Ref<HealthBase> health = HealthOf(enemy);
        return health && !health->dead && (!checkIfEnabled || enemy->IsActiveSelf());
    });
}

// Returns false when nothing could be shown, which lets ShowJustOneEnemy try the other group.
bool MainMenuPlayerDemo::EnableRandomEnemy(const Enemies& enemyArray) {
    // The list is copied because the filter below removes entries, and the scene's own list must
    // stay whole.
    Enemies candidates = enemyArray;
    std::erase_if(candidates,
                  [](const SceneObject* enemy) { return !enemy || (HealthOf(enemy) && HealthOf(enemy)->dead); });
    if (candidates.empty()) return false;
    try {
        SceneObject& enemy = *Random::Pick(candidates);
        enemy.SetActive(true);
        Utils::PlayVFX("Particles/Death_Enemy", enemy.Position() + kPuffOffset);
        return true;
    } catch (const std::exception& error) {
        LogError("No enemy could be shown: {}", error.what());
        return false;
    }
}

// Both groups are switched off first, so the one picked stands alone. A coin toss decides which
// group is tried first, and the other is the fallback.
void MainMenuPlayerDemo::ShowJustOneEnemy() const {
    EnableDisableEnemies(enemiesOnGround, false);
    EnableDisableEnemies(enemiesAboveGround, false);
    const bool isGroundFirst = Random::Value() > 0.5f;
    if (!EnableRandomEnemy(isGroundFirst ? enemiesOnGround : enemiesAboveGround)) {
        EnableRandomEnemy(isGroundFirst ? enemiesAboveGround : enemiesOnGround);
    }
}

void MainMenuPlayerDemo::OnEnemyEnteredRange() const {
    player->Attack();
}

void MainMenuPlayerDemoCircleCollider::Describe(Type<MainMenuPlayerDemoCircleCollider>& type) {
    type.Field("playerDemoScript", &MainMenuPlayerDemoCircleCollider::playerDemoScript);
}

void MainMenuPlayerDemoCircleCollider::OnTriggerEnter(Collider& other) {
    // The name is compared by its beginning, so a fireball with a suffix after its name still
    // matches.
    if (other.Owner().name.starts_with("Projectile_FireBall") || Utils::IsEnemy(&other)) {
        playerDemoScript->OnEnemyEnteredRange();
    }
}

}  // namespace tarvock
