#pragma once

#include "core/sound/SoundTable.h"
#include "engine/scene/Component.h"

namespace tarvock {

class Entity;
class HealthBase;

/// The friendly wizard in a boss's arena, if all of the world's quests are done. Every few seconds he appears above
/// the player, attacks, perhaps drops apples, and vanishes.
class DarizaridBossFightHelper final : public Component {
public:
    Ref<HealthBase> targetBoss;
    float DarizaridAppearY = 192;
    /// In the development mode he comes whatever the quests.
    bool forceEnableInEditor = true;
    Vec2 force2DXRange{-75, 75};
    Vec2 force2DYRange{200, 300};
    Vec2 SpawnObjectOffset{0, 48};
    int NumObjectsMin = 2;
    /// One more than the most apples he drops.
    int NumObjectsMax = 3;
    SoundTable Sounds;

    static void Describe(Type<DarizaridBossFightHelper>& type);

    void OnDead();
    void PlayAnim(std::string_view key, bool checkIfPlayingSameAnim = false);
    void PlayCustomSound(std::string_view key, bool important = true) const { Sounds.Play(key, important); }
    /// While he is hidden he cannot be hurt.
    void ShowDarizarid(bool show);
    void SpawnObjects() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override { UpdateFacing(); }
    void UpdateFacing();

    Routine Help();
    Routine Visit(float x);
    /// Time passes for him only while there is a boss to fight.
    Routine FightingTime(float seconds) const;
    void ShowPuff() const;

    Ref<tarvock::Entity> Entity;
    Ref<HealthBase> Health;
    bool hasShownMessage = false;
};

}  // namespace tarvock
