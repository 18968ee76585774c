/*
 * Scales a boss's health once at the start for the easier difficulties, and passes changes of
 * health on to the HUD bar. It binds to the damage, heal and reset events before it scales.
 */
#include "enemies/bosses/BossEnemy.h"

#include "actors/health/HealthBase.h"
#include "core/GameManager.h"
#include "ui/hud/HealthBar.h"
#include "ui/hud/UIGameHUD.h"

namespace tarvock {
namespace {

using Difficulty = GameManager::GameDifficultyOptions;

constexpr std::pair<Difficulty, int> kHealthPercent[] = {{Difficulty::Easy, 70}, {Difficulty::Casual, 80}};

}  // namespace

void BossEnemy::OnStart() {
    health = GetComponent<HealthBase>();
    if (!health) return;
    for (EventList* event : {&health->OnTakeDamageEvent, &health->OnTakeHealEvent, &health->OnHealthResetEvent}) {
        event->Bind(this, [this](Object&) { OnHealthChanged(); });
    }
    for (const auto& [difficulty, percent] : kHealthPercent) {
        if (!GameManager::Me->IsDifficulty(difficulty)) continue;
        // A boss with 50 health starts with 35 on Easy and 40 on Casual.
        health->SetHealth(health->health * percent / 100);
        LogError("Boss health set to {} in {} mode.", health->health, EnumName(difficulty));
    }
    // Fills the bar even when no event has fired yet.
    OnHealthChanged();
}

void BossEnemy::OnHealthChanged() const {
    if (!health || !UIGameHUD::Me || !UIGameHUD::Me->BossHealth) return;
    UIGameHUD::Me->BossHealth->UpdateHealth(health->health, health->maxHealth);
}

}  // namespace tarvock
