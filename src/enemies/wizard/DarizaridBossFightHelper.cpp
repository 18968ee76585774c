/*
 * Lets a helper join a boss fight for short visits. OnStart hides him and then either starts the
 * Help routine or removes him, depending on the world's quests. Help alternates an absence with a
 * Visit, and both wait through FightingTime, which counts only while the boss lives. OnDead stops
 * all of this.
 */
#include "enemies/wizard/DarizaridBossFightHelper.h"

#include "actors/health/HealthBase.h"
#include "actors/loot/SpawnRandomObjects.h"
#include "actors/player/Player.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/data/Type.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {
namespace {

constexpr float kShortestAbsence = 5;
constexpr float kLongestAbsence = 8;
constexpr float kWaitForPlayer = 3;
constexpr float kTimeBeforeAttack = 1;
constexpr float kAttackTime = 2;
constexpr float kTimeBeforeVanishing = 0.5f;
constexpr float kTimeBeforeRemoval = 4;
constexpr float kChanceOfApples = 0.5f;
constexpr int kMostApples = 20;

// A world without such quests counts as done, since no level can fail the test.
bool AreAllQuestsDone() {
    const GameManager& game = *GameManager::Me;
    const int world = game.CurrentWorldNumber;
    for (int level = 1; level <= GameManager::MAX_LEVELS_PER_WORLD; ++level) {
        if (GameManager::HasDarizaridsQuest(world, level) && !game.GetDarizaridsQuestCompleted(world, level))
            return false;
    }
    return true;
}

}  // namespace

void DarizaridBossFightHelper::Describe(Type<DarizaridBossFightHelper>& type) {
    using Self = DarizaridBossFightHelper;
    type.Field("targetBoss", &Self::targetBoss);
    type.Field("DarizaridAppearY", &Self::DarizaridAppearY);
    type.Field("forceEnableInEditor", &Self::forceEnableInEditor);
    type.Field("force2DXRange", &Self::force2DXRange);
    type.Field("force2DYRange", &Self::force2DYRange);
    type.Field("SpawnObjectOffset", &Self::SpawnObjectOffset);
    type.Field("NumObjectsMin", &Self::NumObjectsMin);
    type.Field("NumObjectsMax", &Self::NumObjectsMax);
    type.Field("Sounds", &Self::Sounds);
    type.Operation("OnDead", &Self::OnDead);
    type.Operation("PlayAnim", &Self::PlayAnim);
}

void DarizaridBossFightHelper::OnCreate() {
    Entity = GetComponent<tarvock::Entity>();
    Health = GetComponent<HealthBase>();
}

void DarizaridBossFightHelper::OnStart() {
    Entity->IsSpriteHidingDisabled = true;
    ShowDarizarid(false);
    // The forcing field has no effect outside the editor.
    if (AreAllQuestsDone() || (forceEnableInEditor && Engine::Get().IsEditor())) {
        StartRoutine(Help());
    } else {
        Owner().Destroy();
    }
}

Routine DarizaridBossFightHelper::Help() {
    while (true) {
        co_await FightingTime(Random::Range(kShortestAbsence, kLongestAbsence));
        while (!GameManager::Me->Player) co_await FightingTime(kWaitForPlayer);
        // The player's place is read once, so he stays where he appeared if the player walks on.
        co_await Visit(GameManager::Me->Player->Owner().Position().x);
    }
}

Routine DarizaridBossFightHelper::Visit(float x) {
    Owner().SetPosition({x, DarizaridAppearY});
    ShowDarizarid(true);
    ShowPuff();
    PlayAnim("Idle");
    PlayCustomSound("Appear");
    // The exchange comes first and sets the flag even without a HUD, so the message has its one
    // chance on the first visit.
    if (!std::exchange(hasShownMessage, true) && UIGameHUD::Me) {
        UIGameHUD::Me->ShowMessageText("Darizarid has joined the fight!", UIGameHUD::kMessageSeconds);
    }

    // From here a visit takes 1, 2 and 0.5 seconds, so about 3.5 seconds of fighting time.
    co_await FightingTime(kTimeBeforeAttack);
    PlayAnim("Attack");
    co_await FightingTime(kAttackTime);
    PlayAnim("Idle");
    if (Random::Value() < kChanceOfApples) SpawnObjects();
    co_await FightingTime(kTimeBeforeVanishing);
    ShowDarizarid(false);
    ShowPuff();
}

Routine DarizaridBossFightHelper::FightingTime(float seconds) const {
    // While the boss is missing or dead, frames pass uncounted and the waiting routine stands
    // still. At least one frame goes by even for zero seconds.
    while (seconds >= 0) {
        co_await NextFrame();
        if (targetBoss && !targetBoss->dead) seconds -= Time::Delta();
    }
}

void DarizaridBossFightHelper::OnDead() {
    // Stopped first, so that a running visit cannot go on to show him again or drop apples after
    // his death.
    StopAllRoutines();
    PlayCustomSound("Death");
    ShowDarizarid(false);
    Owner().DestroyAfter(kTimeBeforeRemoval);
}

void DarizaridBossFightHelper::PlayAnim(std::string_view key, bool checkIfPlayingSameAnim) {
    Entity->PlayAnim(key, checkIfPlayingSameAnim);
}

void DarizaridBossFightHelper::ShowDarizarid(bool show) {
    Entity->ShowSpriteHolder(show);
    // Tied to his visibility, because his object stays in the arena while he is hidden.
    Health->invincible = !show;
}

void DarizaridBossFightHelper::ShowPuff() const {
    constexpr Vec2 kChest{0, 16};
    Utils::PlayVFX("Particles/Death_Enemy", Owner().Position() + kChest);
}

void DarizaridBossFightHelper::SpawnObjects() const {
    const LootBurst apples{{"Items/ZezizPhysics"}, {1},           force2DXRange, force2DYRange,
                           NumObjectsMin,          NumObjectsMax, kMostApples};
    apples.SpawnObjectsAt(Owner().Position() + SpawnObjectOffset);
}

void DarizaridBossFightHelper::UpdateFacing() {
    // Without a boss he keeps his last facing, but the scale is still applied.
    if (targetBoss) Entity->Facing = FacingOf(targetBoss->Owner().Position().x - Owner().Position().x);
    Entity->ApplySpriteScaleAndFacing();
}

}  // namespace tarvock
