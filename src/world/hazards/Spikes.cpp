/*
 * Damages what enters a spike, turns rolling spikes a little each frame and releases falling ones
 * when the player enters their trigger. The three components share no state. A spike's contact
 * goes through TouchVictimOf, which yields the health to hurt or nothing, and then to
 * OnPlayerTrigger, which picks the amount.
 */
#include "world/hazards/Spikes.h"

#include "actors/health/HealthBase.h"
#include "actors/health/TouchDamage.h"
#include "actors/player/Player.h"
#include "engine/data/Type.h"
#include "engine/physics/RigidBody.h"

namespace tarvock {

void Spike::Describe(Type<Spike>& type) {
    type.Field("direction", &Spike::direction);
    type.Field("isSetup", &Spike::isSetup);
    type.Field("Sprite", &Spike::Sprite);
    type.Operation("DelayedStart", &Spike::DelayedStart);
    type.Operation("SetUp", &Spike::SetUp);
}

void Spike::SetUp(Directions dir) {
    switch (dir) {
        case Directions::Up:
            break;
        case Directions::Down:
            if (Sprite) Sprite->flipY = true;
            break;
        case Directions::Left:
            // Angles grow anticlockwise, so 90 turns an upward spike to the left and 270 turns it
            // to the right.
            Owner().SetLocalRotation(90);
            break;
        case Directions::Right:
            Owner().SetLocalRotation(270);
            break;
    }
    direction = dir;
    // Keeps a later DelayedStart from putting the spike through this again.
    isSetup = true;
}

void Spike::OnPlayerTrigger(HealthBase& health) {
    health.TakeDamage(health.isPlayer ? 1 : kTouchDamageToOthers);
}

void Spike::OnTriggerEnter(Collider& other) {
    if (const Ref<HealthBase> health = TouchVictimOf(other)) OnPlayerTrigger(*health);
}

void RollingSpikes::Describe(Type<RollingSpikes>& type) {
    type.Field("RotationSpeedDegreesPerSec", &RollingSpikes::RotationSpeedDegreesPerSec);
}

void RollingSpikes::OnFrame() {
    Owner().SetLocalRotation(Owner().LocalRotation() + RotationSpeedDegreesPerSec * Time::Delta());
}

void FallingSpikes::OnTriggerEnter(Collider& other) {
    if (!other.GetComponent<Player>()) return;
    // A body that is not Dynamic is held up until this moment; with no body found, nothing drops.
    if (const Ref<RigidBody> body = GetComponentInParent<RigidBody>()) body->bodyType = RigidBody::BodyType::Dynamic;
}

}  // namespace tarvock
