#pragma once

#include "actors/Actor.h"
#include "actors/Facings.h"

namespace tarvock {

class Player;

/// A small enemy that is a mover and no more: it has no sensors and no weapon, and hurts the player on touch.
class Critter : public Actor {
public:
    int DamageOnTouch = 1;
    float MaxRun = 0;
    /// The way it travels along a floor or ceiling: -1, 0 or 1.
    int moveX = 0;
    /// Its picture is drawn looking left.
    Facings Facing = Facings::Left;
    Ref<SceneObject> SpriteHolder;
    Vec2 SpriteScale{1, 1};

    static void Describe(Type<Critter>& type);

    void OnPlayerTrigger(Ref<Player> player) const;

protected:
    void OnLateFrame() override;
    static Vec2 TileSize();

private:
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
};

}  // namespace tarvock
