#pragma once

#include "engine/data/Template.h"

namespace tarvock {

class Entity;

/// The player's slot for the pet that comes with a skin.
class Pet final : public Component {
public:
    Ref<Entity> PetOwner;
    Ref<SceneObject> PetObject;
    /// The effect that a new pet appears in.
    std::string vfxId;
    Vec2 vfxOffset;

    static void Describe(Type<Pet>& type);

    /// Replaces the present pet.
    void InitializePet(const Asset<Template>& petTemplate);
    void KillPet();
};

}  // namespace tarvock
