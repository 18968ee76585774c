#pragma once

#include "core/sound/SoundTable.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"

namespace tarvock {

/// A trap that goes round four states: a move out, a pause, a move back and a pause. It only runs while it is seen,
/// so one scrolled off screen stops where it is and goes on from there when it is seen again.
class TimedTrap : public Component {
public:
    float TOP_Y = 0;
    float BOTTOM_Y = 16;
    float pauseAtBottomTime = 1;
    int state = 0;
    float stateTime = 0.1f;
    Vec2 initialPos;
    Vec2 startPos;
    Vec2 endPos;
    float timer = 0;
    /// Its own sounds; it uses "Impact".
    SoundTable Sounds;
    /// When set, the trap runs only while this is seen.
    Ref<SpriteRenderer> spriteRenderer;

    static void Describe(Type<TimedTrap>& type);

    virtual void SetState(int newState) = 0;
    void UpdateState();
    /// Only while the trap can be seen.
    void PlayCustomSound(std::string_view key, bool important) const;

protected:
    explicit TimedTrap(float bottomY) : BOTTOM_Y(bottomY) {}
    /// Begins a state that moves the part from one height to another.
    void Move(float seconds, float fromY, float toY);
    /// Begins a state that keeps the part where the last one left it.
    void Hold(float seconds);

private:
    void OnStart() override;
    void OnFrame() override;

    virtual Ref<SceneObject> MovingPart() const = 0;
    virtual std::string_view MissingText() const = 0;
    virtual Vec2 PartPosition() const = 0;
    virtual void PlacePart(Vec2 position) = 0;
};

/// Spikes that rise out of the ground, wait, sink back and wait. They hurt only while rising or raised.
class GroundSpikesDisappearing final : public TimedTrap {
public:
    float pauseAtTopTime = 0.8f;
    float moveToTopTime = 0.5f;
    Ref<SceneObject> SpikeTransform;
    Ref<Collider> spikeCollider;

    GroundSpikesDisappearing() : TimedTrap(16) {}
    static void Describe(Type<GroundSpikesDisappearing>& type);

    void SetState(int newState) override;

private:
    void OnCreate() override;
    Ref<SceneObject> MovingPart() const override { return SpikeTransform; }
    std::string_view MissingText() const override { return "Missing spikes."; }
    Vec2 PartPosition() const override { return SpikeTransform->LocalPosition(); }
    void PlacePart(Vec2 position) override { SpikeTransform->SetLocalPosition(position); }
};

/// A pillar that rises, waits, slams down with a cloud of dust and waits.
class StompingPillar final : public TimedTrap {
public:
    Ref<SceneObject> PillarTransform;

    StompingPillar() : TimedTrap(64) {}
    static void Describe(Type<StompingPillar>& type);

    void SetState(int newState) override;

private:
    Ref<SceneObject> MovingPart() const override { return PillarTransform; }
    std::string_view MissingText() const override { return "Missing pillar."; }
    Vec2 PartPosition() const override { return Owner().Position(); }
    void PlacePart(Vec2 position) override { Owner().SetPosition(position); }
};

}  // namespace tarvock
