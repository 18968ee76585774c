/*
 * Moves and fades a pooled sprite, and sends it back when its life is over. Switching on only
 * resets the look; the first frame then fixes life, speed and starting place, and later frames
 * move, recolour and finally return the object. A second component does the returning for objects
 * that carry a particle system.
 */
#include "core/effects/Particle.h"

#include "core/pool/ObjectPoolManager.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/data/Type.h"

namespace tarvock {

void Particle::Describe(Type<Particle>& type) {
    type.Field("Speed", &Particle::Speed);
    type.Field("randomRangeXSpeed", &Particle::randomRangeXSpeed);
    type.Field("randomRangeYSpeed", &Particle::randomRangeYSpeed);
    type.Field("Life", &Particle::Life);
    type.Field("startingColor", &Particle::startingColor);
    type.Field("finalColor", &Particle::finalColor);
    type.Operation("DestroyMe", &Particle::DestroyMe);
}

void Particle::OnEnable() {
    renderer = GetComponent<SpriteRenderer>();
    renderer->color = startingColor;
    // It may yet be put in its place, so its life begins with its first frame.
    hasBegun = false;
}

void Particle::Begin() {
    hasBegun = true;
    lifeLeft = Life;
    movementCounter = {};
    velocity = Speed;
    // An axis that is not random keeps the exact `Speed` copied above.
    if (randomRangeXSpeed) velocity.x = Random::Range(-Speed.x, Speed.x);
    if (randomRangeYSpeed) velocity.y = Random::Range(-Speed.y, Speed.y);
    // Starting on a whole pixel and moving by whole pixels keeps the sprite on the pixel grid.
    Owner().SetPosition(RoundToPixel(Owner().Position()));
}

void Particle::OnFrame() {
    if (!hasBegun) Begin();
    if (Life > 0) {
        lifeLeft -= Time::Delta();
        if (lifeLeft <= 0) return DestroyMe();
        // The share of life left runs from 1 down to 0, hence the final colour comes first. With a
        // `Life` of 2 and 0.5 left, the share is 0.25, three quarters of the way to the final
        // colour.
        renderer->color = Lerp(finalColor, startingColor, lifeLeft / Life);
    }
    // The remainder is carried over, so slow speeds are not lost to rounding. At 0.4 a frame the
    // steps are 0, 1, 0, 1, 0: two pixels in five frames.
    movementCounter += velocity;
    const Vec2 step = RoundToPixel(movementCounter);
    movementCounter -= step;
    Owner().Translate(step);
}

void Particle::DestroyMe() {
    const auto info = GetComponent<PoolKeyInfo>();
    if (ObjectPoolManager::Me) ObjectPoolManager::Me->ReturnPooledObject(info ? info->PoolKey : Owner().name, &Owner());
}

void ParticlePlayback::OnCreate() {
    GetComponent<ParticleSystem>()->onStopped = [this] { Utils::ReturnToPoolOrDestroyObject(&Owner()); };
}

}  // namespace tarvock
