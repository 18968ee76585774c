#pragma once

#include "core/sound/SoundTable.h"
#include "engine/scene/Component.h"

namespace tarvock {

class ParticleSystem;
class ProjectileSpawner;
class SkeletonAnimation;
struct SkeletonEvent;

/// A dragon that roars now and then.
class RoaringDragon : public Component {
public:
    SoundTable Sounds;

    static void Describe(Type<RoaringDragon>& type);

    void PlaySound(std::string_view key, bool important = true) const { Sounds.Play(key, important); }
    void SetNextIdleSoundPlayTime() {
        nextIdleSoundPlayTime = Time::Now() + Random::Range(shortestPause, longestPause);
    }

protected:
    RoaringDragon(float shortestPause, float longestPause) : shortestPause(shortestPause), longestPause(longestPause) {}

    void OnStart() override { SetNextIdleSoundPlayTime(); }
    void OnFrame() override;

private:
    float shortestPause;
    float longestPause;
    double nextIdleSoundPlayTime = 0;
};

/// The dragon as the story shows it.
class BossWizardPetDragonIntroStoryDemo final : public RoaringDragon {
public:
    BossWizardPetDragonIntroStoryDemo() : RoaringDragon(4, 7) {}
};

/// The dragon in the last fight. The Wizard King starts its animations, and their events spit and breathe fire.
class BossWizardKingPetDragon final : public RoaringDragon {
public:
    Ref<ParticleSystem> DragonBreathVFX;
    /// What hurts during the breath.
    Ref<SceneObject> DragonBreathCollider;

    BossWizardKingPetDragon() : RoaringDragon(5, 12) {}
    static void Describe(Type<BossWizardKingPetDragon>& type);

    void TelegraphFireballAbility() const;
    void TelegraphBreathAbility() const;
    void ActivateDragonFireballAbility() { PlayAnim("Attack"); }
    void ActivateDragonBreathAbility() { PlayAnim("AttackDragonBreath"); }
    void PlayAnim(std::string_view key);

private:
    void OnCreate() override;
    void OnStart() override;
    void SpineEventHandler(const SkeletonEvent& event);
    void ShowTelegraph(const std::string& effect) const;
    Routine Breathe();

    Ref<SkeletonAnimation> skeletonAnimation;
    Ref<ProjectileSpawner> projectileSpawner;
    RoutineHandle breath;
};

}  // namespace tarvock
