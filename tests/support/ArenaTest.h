#pragma once

#include "actors/health/Health.h"
#include "actors/player/Player.h"
#include "core/GameManager.h"
#include "engine/data/Template.h"
#include "support/GameTest.h"

namespace tarvock {

/// The real hero on the flat floor of Levels/Arena, with plenty of apples and no luck for critical hits.
class ArenaTest : public GameTest {
protected:
    static constexpr int kApples = 20;
    static constexpr int kToughness = 500;
    static constexpr Vec2 kStart{168, 48};

    /// Begins the level anew, with this item in place of the starting one of its type.
    void Enter(const std::string& itemId = "Skin.Default") {
        Play(fmt::format(R"(set save Item.Equipped.Weapon = Weapon.BasicWoodenSword
            set save Item.Equipped.Ability = Ability.BasicZezizThrow
            set save Item.Equipped.Skin = Skin.Default
            set save Item.Equipped.{} = {}
            level Arena
            frames 5)",
                         itemId.substr(0, itemId.find('.')), itemId));
        Hero().NumApples = kApples;
        Hero().MeleeCritPercent = Hero().AbilityCritPercent = 0;
    }

    static Player& Hero() { return *GameManager::Me->Player; }

    /// `offset` is from where the hero started.
    static Ref<SceneObject> Spawn(const std::string& path, Vec2 offset) {
        return Use<Resources>().Load<Template>(path)->Instantiate({.position = kStart + offset});
    }

    /// A real enemy that stands still, holds its fire and takes a great deal.
    static Ref<Health> SpawnVictim(float ahead) {
        const Ref<Entity> archer = Spawn("Enemies/Archer", {ahead, 0})->GetComponent<Entity>();
        archer->AttackTimer = 1000;
        archer->CanGetKnockedBack = false;
        archer->healthBase->SetHealth(kToughness);
        return archer->GetComponent<Health>();
    }

    static int DamageTo(const HealthBase* victim) { return victim->maxHealth - victim->health; }
};

}  // namespace tarvock
