/*
 * Nodes that bring things into the level or take the graph's object out of it. Three of them
 * spawn: by name from the pool, by key from the object's TemplateDictionary, or as a random burst
 * through LootBurst. The fourth removes the object itself. Inputs are read at each run, and the
 * spawning nodes keep no hold on what they have made.
 */
#include "actors/loot/SpawnRandomObjects.h"
#include "core/GameManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/pool/TemplateDictionary.h"
#include "nodes/GameNode.h"
#include "nodes/NodeTypes.h"

namespace tarvock {
namespace {

/// Takes something from the pool and puts it beside the object.
class SpawnPooledObjectAction final : public ActionNode {
public:
    static void Describe(Type<SpawnPooledObjectAction>& type) {
        type.Base<ActionNode>();
        type.Field("Template Name", &SpawnPooledObjectAction::key);
        type.Field("Offset", &SpawnPooledObjectAction::offset);
    }

private:
    // The offset is added along the world's axes; it does not turn with the object.
    void Act() override { Utils::PlayVFX(key.Get(), Owner().Position() + offset.Get()); }

    Input<std::string> key;
    Input<Vec2> offset;
};

/// Adds a template of the object's `TemplateDictionary` to the level.
class SpawnTemplate final : public WithComponent<ActionNode, TemplateDictionary> {
public:
    static void Describe(Type<SpawnTemplate>& type) {
        type.Base<ActionNode>();
        type.Field("Template", &SpawnTemplate::key);
        type.Field("Spawn Pos", &SpawnTemplate::position);
        // Hands the input on to other nodes, read anew each time; it is not a record of where Act
        // last put something.
        type.Property("Pos", [](const SpawnTemplate& node) { return node.position.Get(); });
    }

private:
    void Act() override {
        // Read once and kept, so that the test and the spawning use the same place even when the
        // input gives another value at every read, as RandomizePosition does.
        const Vec2 place = position.Get();
        const Asset<Template> source = component ? component->GetTemplateByKey(key.Get()) : nullptr;
        // The zero vector counts as no position, so nothing can be spawned exactly at the origin.
        // An unset gun barrel, for which GetGunBarrelPosition answers zero, thus spawns nothing.
        if (!source || place.IsZero()) return;
        const Ref<SceneObject> level = GameManager::Me->CurrentLevel();
        if (!level) LogError("The level object is missing when spawning the template {}", key.Get());
        source->Instantiate({.position = place, .parent = level});
    }

    Input<std::string> key;
    Input<Vec2> position;
};

/// Throws out a burst of loot. If its two lists do not match, the chain ends here.
class SpawnPhysicsObjectWithForce final : public FlowNode, public LootBurst {
public:
    static void Describe(Type<SpawnPhysicsObjectWithForce>& type) {
        type.Base<FlowNode>();
        // The lists and the force ranges are members inherited from LootBurst and are filled
        // directly. The offset and the two counts are inputs of this node, which Run reads each
        // time.
        type.Field("Templates", &SpawnPhysicsObjectWithForce::templates);
        type.Field("Spawn Probabilities", &SpawnPhysicsObjectWithForce::probabilities);
        type.Field("Offset", &SpawnPhysicsObjectWithForce::offset);
        type.Field("Force X Range", &SpawnPhysicsObjectWithForce::force2DXRange);
        type.Field("Force Y Range", &SpawnPhysicsObjectWithForce::force2DYRange);
        type.Field("Num Objects Min", &SpawnPhysicsObjectWithForce::fewest);
        type.Field("Num Objects Max", &SpawnPhysicsObjectWithForce::most);
    }

private:
    void Run() override {
        // An empty string means that the settings are in order. The test comes first, so a faulty
        // setup spawns nothing at all and is logged with the object's name.
        if (const std::string problem = Problem(); !problem.empty()) return LogError("{}: {}", problem, Owner().name);
        // SpawnObjects is not passed the counts, so they have to be in the base's fields before
        // the call.
        NumObjectsMin = fewest.Get();
        NumObjectsMax = most.Get();
        SpawnObjects(Owner(), offset.Get());
        out.Fire();
    }

    Input<Vec2> offset;
    Input<int> fewest;
    Input<int> most;
};

/// Takes the object out of the level.
class DestroyObjectAction final : public WithEntity<ActionNode> {
public:
    static void Describe(Type<DestroyObjectAction>& type) {
        type.Base<ActionNode>();
        type.Field("Delay (secs)", &DestroyObjectAction::delay);
        type.Field("Deactivate?", &DestroyObjectAction::deactivate);
        type.Field("Deactivate Sprite Only?", &DestroyObjectAction::hideSprite);
        type.Field("Return To Pool?", &DestroyObjectAction::returnToPool);
    }

private:
    void Act() override {
        // The sprite vanishes at once, even if the removal below waits for its delay. This applies
        // to characters only.
        if (Entity && hideSprite.Get()) Entity->ShowSpriteHolder(false);
        // Pooling, delay and deactivation are all left to this helper; the node only passes its
        // settings on.
        Utils::ReturnToPoolOrDestroyObject(&Owner(), returnToPool.Get(), delay.Get(), deactivate.Get());
    }

    Input<float> delay;
    Input<bool> deactivate;
    Input<bool> hideSprite;
    Input<bool> returnToPool;
};

}  // namespace

// Graphs find the nodes by these strings, whatever the classes are called.
void AddSpawnNodes() {
    Types::Add<SpawnPooledObjectAction>("SpawnPooledObjectAction");
    Types::Add<SpawnTemplate>("SpawnTemplate");
    Types::Add<SpawnPhysicsObjectWithForce>("SpawnPhysicsObjectWithForce");
    Types::Add<DestroyObjectAction>("DestroyObjectAction");
}

}  // namespace tarvock
