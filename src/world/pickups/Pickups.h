#pragma once

#include "engine/graphics/SpriteRenderer.h"

namespace tarvock {

class Player;

/// Heals the player and is used up, but only when the player is hurt.
class HealthPotion final : public Component {
public:
    bool Pickable = true;
    int healAmount = 1;

    static void Describe(Type<HealthPotion>& type);

    void OnPlayerTrigger(Player& player);

private:
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
};

/// Gives the player a dash at once while theirs is cooling down, then grows back.
class Refill final : public Component {
public:
    bool Pickable = true;
    float RespawnTimer = 0;
    /// Its object's own, if not set.
    Ref<SpriteRenderer> Sprite;

    static void Describe(Type<Refill>& type);

    void OnPlayerTrigger(Player& player);
    void Respawn();

private:
    static constexpr float kSecondsToGrowBack = 2.5f;

    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
};

}  // namespace tarvock
