#pragma once

#include "engine/data/EventList.h"
#include "engine/physics/Collider.h"

namespace tarvock {

class Entity;

/// Looks for a target a few times a second. Each draws its own period, which spreads many sensors over the frames.
class RangeSensor : public Component {
public:
    /// The result of the last test.
    bool IsPlayerInRange = false;
    Ref<Collider> currentTargetCollider2D;

    static void Describe(Type<RangeSensor>& type);

protected:
    void Prepare(std::string_view layerName, float shortestPeriod, float longestPeriod);

    Ref<Entity> entity;
    LayerMask layerMask;
    std::array<Collider*, 10> results{};

private:
    virtual Collider* FindTarget() = 0;
    virtual void Report() = 0;
    void OnFrame() override;

    float timeToSkip = 0;
    float timer = 0;
};

/// A circle in which a character sees the player, or an ally of the player sees enemies.
class VisionRange final : public RangeSensor {
public:
    EventList OnVisionRangeTriggered;
    std::string LayerName = "Default";
    bool CheckEnemies = false;
    bool SortByDistance = false;
    float radius = 50;

    static void Describe(Type<VisionRange>& type);

private:
    void OnCreate() override;
    Collider* FindTarget() override;
    void Report() override;
};

/// The box in front of an enemy that its melee attack reaches.
class WeaponRange final : public RangeSensor {
public:
    EventList OnWeaponRangeTriggered;
    Vec2 offset{16.7f, 15.2f};
    Vec2 size{30, 40};

    static void Describe(Type<WeaponRange>& type);

    void AttackEntitiesInRange(int damageAmount);
    /// `offset`, mirrored when the character faces left.
    Vec2 GetOffset() const;

private:
    void OnCreate() override;
    Collider* FindTarget() override;
    void Report() override;
    std::span<Collider*> CollidersInRange();
};

/// A trigger that raises an event when the player enters it.
class PlayerDetector final : public Component {
public:
    EventList OnPlayerTriggerEnteredEvent;

    static void Describe(Type<PlayerDetector>& type);

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tarvock
