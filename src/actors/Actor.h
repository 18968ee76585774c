#pragma once

#include "engine/physics/Collider.h"

namespace tarvock {

/// The base of everything that moves in whole pixels against the level. It walks a move one pixel at a time and
/// tests before each, so it never tunnels and always stops flush. Every move returns whether something stopped it.
class Actor : public Component {
public:
    bool onGround = true;
    bool wasOnGround = true;
    bool canPushBlock = false;
    /// It has moved a push block in this frame.
    bool pushing = false;
    /// Pixels per second. The class that drives the actor owns it.
    Vec2 Speed;
    /// Where a movement pattern is heading, for facing.
    Vec2 MovementDir;
    LayerMask solid_layer;
    LayerMask oneway_layer;
    LayerMask ladder_layer;
    Ref<Collider> myCollider;

    static void Describe(Type<Actor>& type);

    /// These keep what is less than a pixel for the next move.
    bool MoveH(float moveH, bool checkPushableBlocks);
    bool MoveV(float moveV);
    virtual bool MoveHExact(int moveH, bool checkPushableBlocks);
    bool MoveVExact(int moveV);
    /// One frame's move at `Speed`; an axis that is blocked loses its speed.
    void MoveBySpeed(bool checkPushableBlocks);

    virtual bool OnGround();
    /// Brings `onGround` and `wasOnGround` up to date, once at the start of a frame.
    void RefreshGround();

    /// Whether it would overlap something else of the layers if it stood `extraPos` away.
    bool CheckColAtPlace(Vec2 extraPos, LayerMask layer);
    /// How many colliders it would overlap there, its own included.
    int CheckColAtPlaceAll(Vec2 extraPos, LayerMask layer);
    bool CollisionSelf(LayerMask layer);
    /// Whether there is something in the thin strip along the side that `dir` points to.
    bool CheckColInDir(Vec2 dir, LayerMask layer);
    bool CollisionAtPlace(Vec2 position, LayerMask layer);

protected:
    void OnCreate() override;
    void OnFrame() override { pushing = false; }

    virtual bool IsPushBlock() const { return false; }
    /// The colliders in a box, valid until the next query.
    std::span<Collider*> Cast(Rect box, LayerMask layer);

private:
    Rect InsetBounds() const;
    void PushBlocks(int direction);

    Vec2 movementCounter;
    std::array<Collider*, 10> castResults{};
};

}  // namespace tarvock
