/*
 * Introduces a level's boss and reports its defeat. OnStart remembers where the boss stands,
 * OnLateFrame watches for its death, and ResetBossHealthAndState puts it back with full health at
 * the remembered place.
 */
#include "core/LevelInfo.h"

#include "actors/health/HealthBase.h"
#include "core/GameManager.h"
#include "engine/base/Strings.h"
#include "engine/data/Type.h"
#include "services/GameServicesManager.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {
namespace {

// Ordered by world, as world 1 takes the first entry.
constexpr std::array kBossAchievementOfWorld{"DefeatRedWizard", "DefeatDarkKnight", "DefeatFallenKing",
                                             "DefeatWizardKing"};

}  // namespace

void LevelInfo::Describe(Type<LevelInfo>& type) {
    type.Field("IsBossLevel", &LevelInfo::IsBossLevel);
    type.Field("Boss", &LevelInfo::Boss);
    type.Field("BossName", &LevelInfo::BossName);
    type.Operation("ResetBossHealthAndState", &LevelInfo::ResetBossHealthAndState);
}

void LevelInfo::OnStart() {
    if (!Boss) return LogError("Boss is null for level {}", GameManager::Me->CurrentLevelName);
    bossInitialPosition = Boss->Owner().Position();
    Announce("!");
    if (UIGameHUD::Me) UIGameHUD::Me->ShowBossHealthBar(true);
}

void LevelInfo::OnLateFrame() {
    // A null Boss counts as defeated in a boss level, just like one whose dead flag is set. The
    // eventSent flag lets the ending run once, though this check is made every frame.
    if (eventSent || !IsBossLevel || (Boss && !Boss->dead)) return;
    eventSent = true;
    Announce(" Defeated!");
    GameManager::Me->SendBossLevelEndedEvent();

    const int world = GameManager::Me->CurrentWorldNumber;
    // The world number starts at 1 and the array at 0: world 4 takes entry 3, and a world beyond
    // the array earns no achievement here.
    if (GameServicesManager::Me && world >= 1 && world <= std::ssize(kBossAchievementOfWorld)) {
        GameServicesManager::Me->UnlockAchievement(kBossAchievementOfWorld[world - 1]);
    }
}

// The caller's text follows the name directly, so it brings its own space: a blank BossName gives
// "Boss!" and "Boss Defeated!".
void LevelInfo::Announce(std::string_view news) const {
    if (!UIGameHUD::Me) return;
    UIGameHUD::Me->ShowMessageText(fmt::format("{}{}", IsBlank(BossName) ? "Boss" : BossName, news),
                                   UIGameHUD::kMessageSeconds);
}

void LevelInfo::ResetBossHealthAndState() const {
    if (!Boss) return;
    Boss->ResetHealth();
    // The position is empty until OnStart has found the boss, and a reset before then restores
    // health without moving it.
    if (bossInitialPosition) Boss->Owner().SetPosition(*bossInitialPosition);
}

}  // namespace tarvock
