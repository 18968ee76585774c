/*
 * Registers the lists of skins, weapons and abilities, each as the single field of its own asset
 * type.
 */
#include "core/items/Catalogue.h"

#include "engine/data/Type.h"

namespace tarvock {

void ListSkins::Describe(Type<ListSkins>& type) {
    type.Field("Skins", &ListSkins::Skins);
}

void ListWeapons::Describe(Type<ListWeapons>& type) {
    type.Field("Weapons", &ListWeapons::Weapons);
}

void ListAbilities::Describe(Type<ListAbilities>& type) {
    type.Field("Abilities", &ListAbilities::Abilities);
}

}  // namespace tarvock
