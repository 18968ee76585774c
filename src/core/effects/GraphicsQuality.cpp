/*
 * Polls the graphics quality and has a subclass show or hide its effect when the level differs
 * from the one last seen. The base class owns the timer and the remembered level, and the
 * subclasses supply only the switch itself.
 */
#include "core/effects/GraphicsQuality.h"

#include "core/GameManager.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/data/Type.h"
#include "engine/graphics/SpriteRenderer.h"

namespace tarvock {
namespace {

constexpr float kRealSecondsBetweenChecks = 3;

}  // namespace

void GraphicsQualityEnableDisableBase::Describe(Type<GraphicsQualityEnableDisableBase>& type) {
    type.Field("MinimumGraphicsLevelNeeded", &GraphicsQualityEnableDisableBase::MinimumGraphicsLevelNeeded);
}

/// Switching an object off and on restarts its effects, so the verdict is given afresh.
void GraphicsQualityEnableDisableBase::OnEnable() {
    // An empty optional equals no level, so the next check calls `DoStuff` even if the quality has
    // not changed.
    lastSeenGraphicsLevel.reset();
    // With nothing left to wait for, that check comes in the next frame.
    checkTimer = 0;
}

void GraphicsQualityEnableDisableBase::OnFrame() {
    checkTimer -= Time::RealDelta();
    if (checkTimer > 0) return;
    checkTimer = kRealSecondsBetweenChecks;
    AdjustGraphicsLevel();
}

void GraphicsQualityEnableDisableBase::AdjustGraphicsLevel() {
    // Nothing is remembered here, so a later check still gives the first verdict.
    if (!GameManager::Me) return;
    const int quality = GameManager::Me->GraphicsQuality();
    // `std::exchange` stores the new level and yields the old one. With 2 needed, going from 1 to
    // 3 shows the effect, and going from 3 to 2 calls `DoStuff(true)` once more.
    if (std::exchange(lastSeenGraphicsLevel, quality) != quality) DoStuff(quality >= MinimumGraphicsLevelNeeded);
}

void GraphicsQualityParticleSystemEnableDisable::DoStuff(bool show) {
    if (const auto particles = GetComponent<ParticleSystem>()) show ? particles->Play() : particles->Stop();
}

void GraphicsQualitySpriteRendererEnableDisable::DoStuff(bool show) {
    if (const auto renderer = GetComponent<SpriteRenderer>()) renderer->SetEnabled(show);
}

}  // namespace tarvock
