/*
 * Reacts to contact with springs and ladder rungs, and checks a solid tilemap's body and collider
 * once, on creation.
 */
#include "world/solids/Spring.h"

#include "actors/player/Player.h"
#include "core/Utils.h"
#include "engine/data/Type.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"

namespace tarvock {

void Spring::Describe(Type<Spring>& type) {
    type.Field("playerCanUse", &Spring::playerCanUse);
    type.Field("animator", &Spring::animator);
}

void Spring::OnTriggerEnter(Collider& other) {
    if (const Ref<Player> player = Player::Of(other.Owner())) OnPlayerTrigger(*player);
}

void Spring::OnPlayerTrigger(Player& player) {
    // Up is positive, so only a falling player is thrown. This is asked only on entering: one who
    // enters while rising and then sinks inside the trigger is not thrown.
    if (!playerCanUse || player.Speed.y >= 0) return;
    player.SpringBounce();
    animator->Play("Spring-Bounce");
}

void LadderTile::OnTriggerStay(Collider& other) {
    if (!Utils::IsPet(&other)) MoveEntity(other);
}

void EnsureTilemapColliderEnabled::OnCreate() {
    if (const Ref<RigidBody> body = GetComponent<RigidBody>()) {
        // A wrong body type is corrected as well as logged, while a missing body or collider is
        // only logged.
        if (body->bodyType != RigidBody::BodyType::Static) {
            body->bodyType = RigidBody::BodyType::Static;
            LogError("Rigidbody 2D body type is not set to Static!");
        }
        // The tilemap's collider is the one shape of all its tiles, always made of polygons.
        if (!GetComponent<TilemapCollider>()) LogError("Composite collider is null for solid tilemap!");
    } else {
        LogError("Rigidbody is null for solid tilemap!");
    }
    // Done whether or not a body was found, and without a log entry.
    if (const Ref<TilemapCollider> collider = GetComponent<TilemapCollider>(); collider && !collider->IsEnabled()) {
        collider->SetEnabled(true);
    }
}

}  // namespace tarvock
