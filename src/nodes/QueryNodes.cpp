/*
 * Nodes that answer questions about the game or about objects, for other nodes to read. Each
 * offers one property, worked out by its Answer function when it is read, and takes no part in the
 * flow. Where a component or manager is missing, the answer is false, 0 or the zero vector, and no
 * error is logged. Only GetGunBarrelAngle remembers something between reads: the child it has
 * found.
 */
#include "actors/health/HealthBase.h"
#include "actors/projectiles/ProjectileSpawner.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "nodes/GameNode.h"
#include "nodes/NodeTypes.h"
#include "services/PlatformManager.h"

namespace tarvock {
namespace {

/// Whether an object has all its health.
class HasMaxHealth final : public Node {
public:
    static void Describe(Type<HasMaxHealth>& type) {
        type.Field("Object with Health", &HasMaxHealth::object);
        type.Property("Has Max Health", &HasMaxHealth::Answer);
    }

private:
    bool Answer() const {
        const Ref<HealthBase> health = object.Get();
        // An empty input gives false, just as a wounded object does.
        return health && health->HasMaxHealth();
    }

    Input<Ref<HealthBase>> object;
};

/// Whether the graph's object has died.
class IsObjectDead final : public WithComponent<Node, HealthBase> {
public:
    static void Describe(Type<IsObjectDead>& type) { type.Property("Is Dead", &IsObjectDead::Answer); }

private:
    // An object without health is never dead.
    bool Answer() const { return component && component->dead; }
};

/// Whether the hero was chosen, and not the heroine.
class IsPlayerMale final : public Node {
public:
    static void Describe(Type<IsPlayerMale>& type) { type.Property("Is Player Male", &IsPlayerMale::Answer); }

private:
    // Also false while there is no game manager, so false alone does not prove that the heroine
    // was chosen.
    bool Answer() const { return GameManager::Me && GameManager::Me->IsPlayerMale(); }
};

/// Whether this edition shows adverts on this device.
class IsAdsEnabled final : public Node {
public:
    static void Describe(Type<IsAdsEnabled>& type) { type.Property("Is Ads Enabled", &IsAdsEnabled::Answer); }

private:
    bool Answer() const { return PlatformManager::Me && PlatformManager::Me->IsAdsAvailable(); }
};

/// The angle of the child "Barrel" of an object with a gun, from 0 to 360; else 0.
class GetGunBarrelAngle final : public WithComponent<Node, ProjectileSpawner> {
public:
    static void Describe(Type<GetGunBarrelAngle>& type) { type.Property("Barrel Angle", &GetGunBarrelAngle::Answer); }

private:
    float Answer() {
        // The exchange sets the flag on the first read that finds a gun, so the children are
        // searched only once, even if there is no "Barrel". A child added later is not noticed.
        // Without a gun the search is not used up.
        if (component && !std::exchange(hasSearched, true)) barrel = Utils::FindChildObject(&Owner(), "Barrel");
        // Takes off whole turns, rounding down so that negative angles come out positive: -30
        // gives -30 + 360 = 330, 725 gives 5, and 360 gives 0. A plain fmod would leave -30 as it
        // is.
        return component && barrel ? barrel->Rotation() - 360 * std::floor(barrel->Rotation() / 360) : 0;
    }

    Ref<SceneObject> barrel;
    bool hasSearched = false;
};

/// Where the shots of the object's gun leave.
class GetGunBarrelPosition final : public Node {
public:
    static void Describe(Type<GetGunBarrelPosition>& type) {
        type.Property("Gun Barrel Pos", &GetGunBarrelPosition::Answer);
    }

private:
    Vec2 Answer() const {
        // Looked up anew at each read, so a gun that has been exchanged is noticed.
        const Ref<ProjectileSpawner> gun = Owner().GetComponentInChildren<ProjectileSpawner>();
        // The zero vector stands for no gun or no barrel; a reader cannot tell it from a barrel at
        // the origin.
        return gun && gun->gunBarrel ? gun->gunBarrel->Position() : Vec2{};
    }
};

/// A place near a position, another at every read.
class RandomizePosition final : public Node {
public:
    static void Describe(Type<RandomizePosition>& type) {
        type.Property("Random Position", &RandomizePosition::Answer);
        type.Field("Position", &RandomizePosition::position);
        type.Field("Min Offset", &RandomizePosition::minOffset);
        type.Field("Max Offset", &RandomizePosition::maxOffset);
    }

private:
    Vec2 Answer() const {
        const Vec2 least = minOffset.Get();
        const Vec2 most = maxOffset.Get();
        // The axes are drawn separately, so the places fill a rectangle. With the position (100,
        // 50) and offsets from (-10, 0) to (10, 5), x lies between 90 and 110 and y between 50 and
        // 55. Two nodes that read this property get different places.
        const Vec2 offset{Random::Range(least.x, most.x), Random::Range(least.y, most.y)};
        return position.Get() + offset;
    }

    Input<Vec2> position;
    Input<Vec2> minOffset;
    Input<Vec2> maxOffset;
};

}  // namespace

// The strings are the names that graphs use, and must stay as they are for existing graphs.
void AddQueryNodes() {
    Types::Add<HasMaxHealth>("HasMaxHealth");
    Types::Add<IsObjectDead>("IsObjectDead");
    Types::Add<IsPlayerMale>("IsPlayerMale");
    Types::Add<IsAdsEnabled>("IsAdsEnabled");
    Types::Add<GetGunBarrelAngle>("GetGunBarrelAngle");
    Types::Add<GetGunBarrelPosition>("GetGunBarrelPosition");
    Types::Add<RandomizePosition>("RandomizePosition");
}

}  // namespace tarvock
