/*
 * Compares the names that the code and the data files use with what the resources hold, and
 * gathers each miss as a sentence. CheckNamedResources runs the passes in order: the code's paths,
 * the code's sound keys, the text of the YAML files through DataNames, and last the animations,
 * for which templates are really made and looked through. All passes append to one list of errors.
 * The passes over the YAML files catch what a file throws while it is read or made, and go on with
 * the next one.
 */
#include "driver/NamedResources.h"

#include <fmt/format.h>

#include <set>

#include "core/effects/Animations.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/data/Inheritance.h"
#include "engine/data/Template.h"
#include "engine/data/TypeInfo.h"
#include "engine/graph/GraphOwner.h"

namespace tarvock {
namespace {

/// What a resource path may be: a template or asset, a picture, a rendered sound.
constexpr std::array kExtensions = {".yaml", ".xpm", ".png", ".wav"};
/// A level is named without its folder, and "Levels" is also the name of a row of the endless run's popup.
constexpr std::string_view kNotNamedByPath = "Levels";

// Cuts off everything from a '#' on before the search, so "Art/Sheet#Run" is looked up as
// "Art/Sheet" and the part behind the '#' is not checked. Without a '#', find gives npos and
// substr keeps the whole path.
bool Exists(std::string_view path) {
    const std::string file(path.substr(0, path.find('#')));
    // One fitting extension is enough. Which kind of resource the caller needs is not asked, so a
    // path that only has a ".wav" exists as well.
    return std::ranges::any_of(kExtensions, [&](std::string_view extension) {
        return Use<Resources>().FindFile(file, extension).has_value();
    });
}

// Has the node itself raise the error, then keeps the text of the DataError as an entry of the
// list, so that the check goes on to further problems instead of ending at the first.
void Report(std::vector<std::string>& errors, const DataNode& where, const std::string& problem) {
    try {
        where.Fail("{}", problem);
    } catch (const DataError& error) {
        errors.emplace_back(error.what());
    }
}

/// The keys of the game's sound table.
std::set<std::string, std::less<>> SoundKeys() {
    // The transparent comparison lets callers look up a string_view without building a string for
    // it. A key that has two rows is kept once.
    std::set<std::string, std::less<>> keys;
    for (const DataNode& row : Use<Resources>().Yaml("SoundManager")["components"]["SoundManager"]["Sounds"].Items()) {
        keys.insert(row["Key"].Text());
    }
    return keys;
}

/// Looks through a data file for the sound keys and the resource paths that are written as plain text.
class DataNames {
public:
    // Collects the first part of each resource path, which is "Art" for a file under "Art/UI".
    // CheckText needs these to tell a path from other text with a slash, such as "1/2". A file
    // outside any folder adds nothing.
    DataNames(std::set<std::string, std::less<>> sounds, std::vector<std::string>& errors)
        : sounds(std::move(sounds)), errors(errors) {
        for (const std::string_view extension : kExtensions) {
            for (const std::string& path : Use<Resources>().AllPaths(extension)) {
                if (const auto slash = path.find('/'); slash != std::string::npos)
                    folders.insert(path.substr(0, slash));
            }
        }
        // Has to follow the loops, since any file under that folder would put the name back.
        folders.erase(std::string(kNotNamedByPath));
    }

    // Walks the whole tree below a node. The keys of a map are only compared with the names of
    // sound fields, never checked as paths.
    void Check(const DataNode& node) {
        if (node.IsText()) return CheckText(node);
        // Items are asked only of a list, and entries below only of a map; for other nodes the
        // empty vector makes the loop run zero times.
        for (const DataNode& item : node.IsList() ? node.Items() : std::vector<DataNode>()) Check(item);
        for (const auto& [key, value] : node.IsMap() ? node.Entries() : std::vector<DataNode::Entry>()) {
            // The value is still passed to Check afterwards, so text in a sound field is read
            // twice: first as a sound key, then like any other text.
            if (IsSoundField(key.Text()) && value.IsText()) CheckSound(value, value.Text());
            Check(value);
        }
    }

private:
    /// A projectile's `SfxId` and `WallHitSFX`, and the node that plays a sound.
    static bool IsSoundField(std::string_view name) {
        // The comparison minds upper and lower case: "WallHitSFX" passes by its ending, while
        // "SfxId" would not and is therefore listed by name.
        return name.ends_with("SFX") || name == "SfxId" || name == "Sfx Id" || name == "PlaySFXAction";
    }

    void CheckText(const DataNode& node) {
        const std::string& text = node.Text();
        // An event of a skeleton's pose, or of a clip: "PlaySound Jump", "AnimatorEvents.PlaySound Jump".
        for (const std::string_view call : {"PlaySound ", "AnimatorEvents.PlaySound "}) {
            // What is left after the prefix is the key, so "PlaySound Jump" looks for "Jump". The
            // space at the end of each prefix keeps a longer word that merely begins with
            // "PlaySound" from matching.
            if (text.starts_with(call)) CheckSound(node, std::string_view(text).substr(call.size()));
        }
        const auto slash = text.find('/');
        // Text without a slash, such as "Player", could be any word, and text with a space is
        // taken for prose, so neither is looked up as a path.
        if (slash == std::string::npos || text.find(' ') != std::string::npos) return;
        // Only text that begins with a known resource folder counts as a path. Anything else with
        // a slash is passed over without an error.
        if (folders.contains(text.substr(0, slash)) && !Exists(text)) {
            Report(errors, node, fmt::format("there is no resource \"{}\"", text));
        }
    }

    void CheckSound(const DataNode& node, std::string_view key) {
        // An empty key is let through, so a sound field that is left blank is no error.
        if (!key.empty() && !sounds.contains(key)) Report(errors, node, fmt::format("there is no sound \"{}\"", key));
    }

    std::set<std::string, std::less<>> sounds;
    // The first folders of all resource paths, filled once by the constructor and only read after
    // that.
    std::set<std::string, std::less<>> folders;
    // Belongs to the caller and must outlive this object.
    std::vector<std::string>& errors;
};

// An animation may come from a skeleton, from the clips of a holder, or from an animator. The
// first that knows the key settles it, whichever object below carries it.
bool CanPlay(const SceneObject& object, std::string_view key) {
    for (const auto& skeleton : object.GetComponentsInChildren<SkeletonAnimation>()) {
        if (skeleton->HasAnimation(key)) return true;
    }
    for (const auto& holder : object.GetComponentsInChildren<AnimationHolder>()) {
        if (holder->Animations.contains(key)) return true;
    }
    for (const auto& animator : object.GetComponentsInChildren<Animator>()) {
        // A state of that name is enough; the clips of the sheet are asked only where the animator
        // has a sheet.
        if (animator->states.contains(key) || (animator->sheet && animator->sheet->Clips().contains(key))) return true;
    }
    return false;
}

/// The animations that a graph's nodes play, as its file and those it is based on name them.
void AddPlayedAnimations(const DataNode& node, std::set<std::string, std::less<>>& keys) {
    // The set drops repeats, so an animation that several nodes play leads to one error for each
    // object and graph, not one for each node.
    for (const DataNode& item : node.IsList() ? node.Items() : std::vector<DataNode>()) AddPlayedAnimations(item, keys);
    for (const auto& [key, value] : node.IsMap() ? node.Entries() : std::vector<DataNode::Entry>()) {
        if (key.Text() == "PlayAnimationAction") {
            // The node may be written in two ways: "PlayAnimationAction: Run", or as a map whose
            // "Animation Id" is "Run". Both add "Run"; an id that is not text adds nothing.
            const DataNode id = value.IsMap() ? value["Animation Id"] : value;
            if (id.IsText()) keys.insert(id.Text());
        }
        // Goes on into the value of a matching node too, since further nodes may be nested in it.
        AddPlayedAnimations(value, keys);
    }
}

// A skeleton component without a skeleton and a holder without clips count as nothing, while an
// Animator counts by being there, even if it has no states.
bool HasAnimations(const SceneObject& object) {
    const auto skeletons = object.GetComponentsInChildren<SkeletonAnimation>();
    const auto holders = object.GetComponentsInChildren<AnimationHolder>();
    return std::ranges::any_of(skeletons, [](const auto& skeleton) { return skeleton->skeleton != nullptr; }) ||
           std::ranges::any_of(holders, [](const auto& holder) { return !holder->Animations.empty(); }) ||
           object.GetComponentInChildren<Animator>();
}

/// What the components of an object and its graphs play on it, where nothing under it has such an animation. A
/// character without any animations is a base that other templates finish.
void CheckPlayed(const std::string& path, SceneObject& object, std::vector<std::string>& errors) {
    if (!HasAnimations(object)) return;
    for (const auto& [typeName, keys] : CodeNames().animations) {
        const TypeInfo* type = Types::Find(typeName);
        // An unknown type is passed over quietly here because CheckAnimations reports it once
        // beforehand; an error at this place would come back for every object of every template. A
        // type that the object does not carry has nothing to play on it.
        if (!type || !type->On(object)) continue;
        for (const std::string_view key : keys) {
            if (CanPlay(object, key)) continue;
            errors.push_back(fmt::format("{}.yaml: {} plays \"{}\", which {} has no animation of", path, typeName, key,
                                         object.name));
        }
    }
    for (const auto& component : object.Components()) {
        const auto* owner = dynamic_cast<const GraphOwner*>(component.get());
        if (!owner) continue;
        const Asset<Graph>& graph = owner->GetGraph();
        // The nodes are read from the graph's file, so a graph without a path has nothing to look
        // through.
        if (!graph || graph->path.empty()) continue;
        std::set<std::string, std::less<>> keys;
        // Bases are merged in first, so an animation that only a base graph names is looked for on
        // this object as well.
        AddPlayedAnimations(Inherit(Use<Resources>().Yaml(graph->path)), keys);
        for (const std::string& key : keys) {
            if (CanPlay(object, key)) continue;
            errors.push_back(fmt::format("{}.yaml: {} plays \"{}\", which {} has no animation of", path, graph->path,
                                         key, object.name));
        }
    }
}

/// Makes each template that is not a level or a scene, and looks for what its components and graphs play.
void CheckAnimations(std::vector<std::string>& errors) {
    const Ref<SceneObject> holder = SceneObject::Create("CheckedTemplates");
    // Switched off before the first template is made, so that none of them is ever put under an
    // active parent.
    holder->SetActive(false);
    for (const auto& [typeName, keys] : CodeNames().animations) {
        if (!Types::Find(typeName)) errors.push_back(fmt::format("the code names the unknown type {}", typeName));
    }
    for (const std::string& path : Use<Resources>().AllPaths(".yaml")) {
        if (path.starts_with("Levels/") || path.starts_with("Scenes/")) continue;
        Ref<SceneObject> made;
        try {
            // A file with a "type" at its top is not instantiated; only the remaining ones are
            // loaded as templates.
            if (Use<Resources>().Yaml(path)["type"]) continue;
            made = Use<Resources>().Load<Template>(path)->Instantiate({.parent = holder.Get()});
        } catch (const std::exception&) {
            continue;  // the data check has said why
        }
        std::vector<SceneObject*> objects;
        // The objects are gathered before the first is checked, so the checks do not run in the
        // middle of the walk. The walk hands out const objects while CheckPlayed takes them as
        // changeable; the cast is allowed because the tree made above is not const.
        made->ForEachInTree([&](const SceneObject& object) { objects.push_back(const_cast<SceneObject*>(&object)); });
        for (SceneObject* object : objects) CheckPlayed(path, *object, errors);
        made->Destroy();
    }
    holder->Destroy();
}

}  // namespace

// Built on the first call and shared by all later ones, so the reference stays good for the rest
// of the run. The views point at string literals, which live as long. A name that the code newly
// asks for has to be added here, or CheckNamedResources will not look for it.
const NamesInCode& CodeNames() {
    static const NamesInCode names{
        .paths = {"Art/Fonts/Text",
                  "Art/UI/AppIcon",
                  "Input/Bindings",
                  "Items/CoinPhysics",
                  "Items/GemRedPhysics",
                  "Items/WoodFragmentPhysics",
                  "Items/ZezizPhysics",
                  "Particles/Boss_Telegraph_Dash",
                  "Particles/Boss_Telegraph_MultiFireball",
                  "Particles/Boss_Telegraph_Swirl",
                  "Particles/Buff_Fire",
                  "Particles/Buff_Poison",
                  "Particles/Death_Enemy",
                  "Particles/Dust_Fall_Land",
                  "Particles/Dust_Jump",
                  "Particles/Jump_Air",
                  "Particles/Explosion_Coin",
                  "Particles/Explosion_Smoke_Crate",
                  "Particles/Heal_Hearts",
                  "Particles/Sword_Hit",
                  "Player",
                  "Scenes/Main",
                  "Settings/Providers",
                  "Settings/ServiceRegistry",
                  "SoundManager",
                  "UI/BuffFireText",
                  "UI/BuffPoisonedText",
                  "UI/CoinText",
                  "UI/DamageText",
                  "UI/HealthBar",
                  "UI/ZezizText"},
        .sounds = {"BreakWood", "ButtonPressed", "CastSpell", "Footstep", "Gem", "Heart", "Jump", "JumpLanded",
                   "LevelWon", "MetalHit", "Portal", "Potion", "Refill", "SecretRevealed", "Shout", "SwordHit",
                   "TextType", "Unlock"},
        .animations =
            {
                {"Player",
                 {"Idle", "Run", "Push", "Jump", "Fall", "WallSlide", "Ducking", "LedgeHang", "LedgeClimb",
                  "LadderClimb", "Cast", "Attack", "Dash"}},
                {"BossDarkKnight",
                 {"Idle", "DownDashPrepare", "DownDashProceed", "DashPrepare", "Cast", "Dash", "Jump"}},
                {"BossFallenKing",
                 {"Idle", "DownDashPrepare", "DownDashProceed", "DashPrepare", "Cast", "Dash", "JumpPrepare", "Jump",
                  "DownDashLand", "MeleeAttackPrepare", "MeleeAttack"}},
                {"BossWizardKing",
                 {"Idle", "DashStart", "DropArms", "SingleFireballPrepare", "SingleFireballAttack", "RaiseArms"}},
                {"BossWizardKingPetDragon", {"Idle", "Attack", "AttackDragonBreath"}},
                {"DarizaridBossFightHelper", {"Idle", "Attack"}},
                {"EnemyDashingKnight", {"Idle", "Walk", "DashPrepare", "Dash"}},
                {"EnemyJumpingKnight", {"Idle", "Walk", "DashPrepare", "JumpDashPrepare", "Dash"}},
                {"SurvivalEnemyMelee", {"Idle", "Walk", "Attack"}},
                {"HealthBar", {"Show", "Hide"}},
                {"CoinText", {"Show", "Hide"}},
                {"DamageText", {"Show", "Hide"}},
                {"FallingPlatform", {"Fall", "Idle"}},
                {"Spring", {"Spring-Bounce"}},
            },
    };
    return names;
}

std::vector<std::string> CheckNamedResources() {
    std::vector<std::string> errors;
    for (const std::string_view path : CodeNames().paths) {
        if (!Exists(path)) errors.push_back(fmt::format("the code loads \"{}\", which does not exist", path));
    }
    std::set<std::string, std::less<>> sounds;
    try {
        // If the table cannot be read, the set stays empty. Each sound in the code is then
        // reported too, so look at the error of SoundManager.yaml first.
        sounds = SoundKeys();
    } catch (const std::exception& error) {
        errors.push_back(fmt::format("SoundManager.yaml: {}", error.what()));
    }
    // Has to come before DataNames is made, which takes the set over and leaves nothing dependable
    // in it.
    for (const std::string_view key : CodeNames().sounds) {
        if (!sounds.contains(key))
            errors.push_back(fmt::format("the code plays \"{}\", which SoundManager.yaml has not", key));
    }

    DataNames data(std::move(sounds), errors);
    for (const std::string& path : Use<Resources>().AllPaths(".yaml")) {
        // The try stands inside the loop, so that a broken file costs only its own check.
        try {
            data.Check(Use<Resources>().Yaml(path));
        } catch (const std::exception&) {
            // the data check has said why
        }
    }
    CheckAnimations(errors);
    return errors;
}

}  // namespace tarvock
