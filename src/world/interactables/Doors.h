#pragma once

#include "engine/physics/Collider.h"

namespace tarvock {

class Player;

/// Keeps a door that is shutting from closing on the player: it stays open until the doorway is empty. A door that
/// its graph marks open is never shut by this.
class DoorInteractable final : public Component {
public:
    bool IsDoorOpen = false;

    static void Describe(Type<DoorInteractable>& type);

private:
    static constexpr double kSecondsBetweenTests = 0.1;

    void OnStart() override;
    void OnFrame() override;

    Vec2 offset;
    Vec2 size;
    std::array<Collider*, 10> results{};
    double timeToSkip = 0;
    LayerMask layerMask;
    bool colliderTriggered = false;
    Ref<Collider> doorCollider;
};

/// Marks a door. It notes when the player has come to it.
class Door final : public Component {
public:
    bool Pickable = true;

    static void Describe(Type<Door>& type);

    void OnPlayerTrigger(Player& player);

private:
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
};

/// Sends the player, pets and push blocks that come near it to its paired portal, which then rests for a moment so
/// as not to send them straight back.
class TeleportationPortal final : public Component {
public:
    Ref<TeleportationPortal> DestinationPortal;
    float radius = 32;

    static void Describe(Type<TeleportationPortal>& type);

    /// Destroys the portal if it has no partner.
    void CheckIfDestinationPortalIsValid();
    void PauseForAWhile() { timer = kRestSeconds; }

private:
    static constexpr float kRestSeconds = 1.6f;

    void OnStart() override;
    void OnFrame() override;
    void Send(SceneObject& traveller) const;

    std::array<Collider*, 10> results{};
    float timeToSkip = 0.1f;
    float timer = 0;
    LayerMask layerMask;
};

}  // namespace tarvock
