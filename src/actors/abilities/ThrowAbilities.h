#pragma once

#include "actors/abilities/AbilityBase.h"

namespace tarvock {

class Projectile;
class ProjectileSpawner;

/// Three fireballs in a fan, for the price of one.
class MultiAngleFireballThrow final : public AbilityBase {
public:
    Ref<ProjectileSpawner> projectileSpawnerAngle45Up;
    Ref<ProjectileSpawner> projectileSpawnerAngle45Down;
    Ref<ProjectileSpawner> projectileSpawnerAngle0;
    float Cooldown = 0;

    static void Describe(Type<MultiAngleFireballThrow>& type);

    void SetEntity(tarvock::Entity* entity) override;
    void Activate() override;

private:
    std::array<Ref<ProjectileSpawner>, 3> Guns() const;
    void ProjectileLoadCallback(Projectile& shot) const;

    double cooldownEndTime = 0;
};

/// Throws a spike along an arrow that sweeps up and down in front of the wearer.
class ArcSpikeThrow final : public AbilityBase {
public:
    /// Degrees per second.
    float rotationSpeed = 20;
    float maxRotationDegrees = 60;

    static void Describe(Type<ArcSpikeThrow>& type);

    void SetEntity(tarvock::Entity* entity) override;
    void Activate() override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    Phase LatePhase() const override { return Phase::LateLast; }
    bool CostsApples() const override { return true; }
    void ProjectileLoadCallback(Projectile& shot) const;

    Ref<ProjectileSpawner> projectileSpawner;
    Ref<SceneObject> arrow;
    float pauseRotationTime = 0;
    float pingPongTimer = 0;
};

/// Sends a wave ahead of every swing.
class EnergyWaveWeaponAbility final : public AbilityBase {
public:
    Ref<ProjectileSpawner> projectileSpawner;

    static void Describe(Type<EnergyWaveWeaponAbility>& type);

    void SetEntity(tarvock::Entity* entity) override;
    void Activate() override;

private:
    bool CostsApples() const override { return false; }
    void ProjectileLoadCallback(Projectile& shot) const;
};

}  // namespace tarvock
