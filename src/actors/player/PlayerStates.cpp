/*
 * Holds the enter, update and exit steps of the player's dash, attack, cast, duck and respawn
 * states. A state hands over through ChangeState, and what must outlast a single call, such as
 * cooldowns, the dash direction and the respawn position, is kept in the player's fields. Attacks
 * and casts share one countdown that limits their length, and ducking swaps the active collider on
 * entry and back on exit.
 */
#include "actors/abilities/AbilityBase.h"
#include "actors/health/HealthBase.h"
#include "actors/player/Player.h"
#include "core/Calc.h"
#include "core/GameManager.h"
#include "engine/graph/GraphOwner.h"

namespace tarvock {
namespace {

constexpr float kInvincibleAfterDash = 0.2f;
constexpr float kLongestAttack = 0.3f;
constexpr Vec2 kScaleOnDucking{1.3f, 0.7f};
constexpr Vec2 kScaleOnStandingUp{0.7f, 1.3f};
constexpr Vec2 kScaleOnRespawning{1.3f, 0.8f};

}  // namespace

Routine Player::Dash_Enter() {
    StartDash();
    co_await Seconds(DashTime);
    co_await NextFrame();

    // A dash downwards keeps its speed.
    if (DashDir.y >= 0) Speed = DashDir * EndDashSpeed;
    // An upward dash is slowed twice: first to EndDashSpeed along its direction, then by this
    // factor on its vertical part alone.
    if (Speed.y > 0) Speed.y *= EndDashUpMult;
    ChangeState(States::Normal);
}

void Player::StartDash() {
    dashCooldownTimer = DashCooldown;
    Vec2 direction(moveX, moveY);
    // With no direction held, the dash goes the way the player faces. Straight up from the ground
    // gains the same sideways part: facing right, (0, 1) becomes (1, 1) and, normalised, about
    // (0.71, 0.71).
    if (direction.IsZero() || (moveX == 0 && moveY > 0 && onGround)) direction.x = DirectionOf(Facing);
    DashDir = direction.Normalized();
    Speed = DashDir * DashSpeed;
    if (DashDir.x != 0) Facing = FacingOf(DashDir.x);

    // Into the ground it becomes a faster dash along it.
    if (DashDir.y < 0 && onGround) {
        DashDir = Vec2(Sign(DashDir.x), 0);
        // For a dash down and to the right, Speed.x is about 0.71 of DashSpeed, so doubling it
        // gives about 1.41 of DashSpeed along the ground.
        Speed = {Speed.x * 2, 0};
    }
    if (DashDir.y == 0) SpriteScale = kSquashed;
    if (DashDir.x == 0) SpriteScale = kStretched;

    GameManager::Me->PlaySound("Jump", false);
    // The protection outlasts the dash by 0.2 seconds: a DashTime of 0.15 gives 0.35.
    if (IsInvincibleWhileDashing && healthBase) healthBase->SetInvincible(DashTime + kInvincibleAfterDash);
}

bool Player::UseRefillDash() {
    // False means that no cooldown was running, so the caller can tell whether the refill had an
    // effect.
    if (dashCooldownTimer <= 0) return false;
    dashCooldownTimer = 0;
    return true;
}

bool Player::CheckAttackAndShootButtons() {
    if (CanAttack()) {
        Attack();
    } else if (CanShoot()) {
        UseAbility();
    } else {
        return false;
    }
    return true;
}

void Player::Attack() {
    meleeAttackCooldownTimer = MeleeAttackCooldownTime;
    ChangeState(States::Attack);
}

void Player::UseAbility() {
    bowAttackCooldownTimer = RangedAttackCooldownTime;
    ChangeState(States::Cast);
}

void Player::Attack_Enter() {
    maxAttackAndCastTimer = kLongestAttack;
    if (weaponAbilityBase) weaponAbilityBase->Activate();
}

void Player::Cast_Enter() {
    constexpr std::string_view kActivated = "entity.ability.activated";
    maxAttackAndCastTimer = kLongestAttack;
    if (abilityScriptController) abilityScriptController->SendEvent(kActivated);
    if (abilityBase) abilityBase->Activate();

    const float draw = Random::Value();
    // The comparison is strict: with a chance of 0.25, a draw of 0.1 triggers the skin's bonus and
    // a draw of 0.25 does not.
    if (EquippedSkin && draw < EquippedSkin->BonusSkinAbilityActivationChance && bonusSkinAbilityScriptController) {
        bonusSkinAbilityScriptController->SendEvent(kActivated);
    }
}

void Player::Attack_Update() {
    maxAttackAndCastTimer -= Time::Delta();
    // The update goes on after the time has run out, so the player still moves in this frame and
    // may start the next attack at once.
    if (maxAttackAndCastTimer <= 0) {
        GoToNormalState();
        ResetWhoosh();
    }
    Run();
    if (!onGround) Speed.y = Calc::Approach(Speed.y, MaxFall, Gravity * Time::Delta());
    CheckAttackAndShootButtons();
}

void Player::Ducking_Enter() {
    UseCollider(myDuckingCollider);
    SpriteScale = kScaleOnDucking;
}

void Player::Ducking_Update() {
    // TryDropThrough comes last because it acts as well as tests: it runs only on the ground, with
    // down held and a jump buffered.
    if (!onGround || moveY >= 0 || (jumpIsInsideBuffer && TryDropThrough())) return ChangeState(States::Normal);
    Speed.x = Calc::Approach(Speed.x, 0, DuckingFrictionMultiplier * RunReduce * Time::Delta());
}

void Player::Ducking_Exit() {
    UseCollider(myNormalCollider);
    SpriteScale = kScaleOnStandingUp;
}

void Player::UseCollider(Ref<BoxCollider> wanted) {
    // The old collider must be switched off before myCollider is overwritten, or it would stay
    // enabled beside the new one.
    myCollider->SetEnabled(false);
    myCollider = wanted;
    myCollider->SetEnabled(true);
}

void Player::Respawn_Enter() {
    if (IsPlayer()) GameManager::Me->PlayerRespawnStateEntered();
    const SceneObject* spawnPoint = GameManager::Me->LevelSpawnPoint;
    // The place is chosen on entry and used on exit, so a spawn point that changes during the wait
    // does not affect this respawn.
    respawnPosition = spawnPoint ? spawnPoint->Position() : startPosition;
    ShowSprite(false);
}

void Player::Respawn_Update() {
    respawnTimer += Time::Delta();
    if (respawnTimer >= RespawnTime) ChangeState(States::Normal);
}

void Player::Respawn_Exit() {
    if (IsPlayer()) GameManager::Me->SetCameraFollow(nullptr);
    // Without this reset the next respawn would start with the time already used up and end at
    // once.
    respawnTimer = 0;
    Owner().SetPosition(respawnPosition);
    SpriteScale = kScaleOnRespawning;
    if (IsPlayer()) GameManager::Me->PlayerDead();
}

}  // namespace tarvock
