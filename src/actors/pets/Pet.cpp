/*
 * Fills the slot with one pet at a time: the old one is killed, then a new one is made at the
 * holder's position and handed its owner to follow.
 */
#include "actors/pets/Pet.h"

#include "actors/health/Health.h"
#include "actors/pets/PetFollowPlayer.h"
#include "core/Utils.h"
#include "engine/base/Strings.h"
#include "engine/data/Type.h"

namespace tarvock {
namespace {

constexpr float kSecondsToDie = 2;

}  // namespace

void Pet::Describe(Type<Pet>& type) {
    type.Field("vfxId", &Pet::vfxId);
    type.Field("vfxOffset", &Pet::vfxOffset);
    type.Property("PetObject", &Pet::PetObject);
    type.Operation("KillPet", &Pet::KillPet);
}

void Pet::InitializePet(const Asset<Template>& petTemplate) {
    KillPet();
    // The old pet has been sent off by now, so an empty template just takes the pet away.
    if (!petTemplate) return;
    PetObject = petTemplate->Instantiate({.position = Owner().Position()});
    PetObject->GetOrAddComponent<PetFollowPlayer>()->PetOwner = PetOwner;
    if (!IsBlank(vfxId)) Utils::PlayVFX(vfxId, PetObject->Position() + vfxOffset);
}

void Pet::KillPet() {
    if (!PetObject) return;
    if (const Ref<Health> health = PetObject->GetComponent<Health>()) health->Die();
    PetObject->DestroyAfter(kSecondsToDie);
}

}  // namespace tarvock
