/*
 * Registers the core components under the text names by which data refers to them. AddGameTypes
 * calls AddCoreTypes after the engine's types and before the actors' types. The guard against a
 * second run is in AddGameTypes, not here, so that is the way to reach this function.
 */
#include "core/CoreTypes.h"

#include "core/GameManager.h"
#include "core/InputManager.h"
#include "core/LevelInfo.h"
#include "core/LoadMainScene.h"
#include "core/ScreenCaptureBehavior.h"
#include "core/ScreenFader.h"
#include "core/SettingsManager.h"
#include "core/effects/Animations.h"
#include "core/effects/GraphicsQuality.h"
#include "core/effects/Particle.h"
#include "core/effects/SpriteFlasher.h"
#include "core/pool/Lifetimes.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/pool/ObjectPoolPreloader.h"
#include "core/pool/TemplateDictionary.h"
#include "core/save/SaveGameManager.h"
#include "core/sound/MusicManager.h"
#include "core/sound/SoundManager.h"
#include "engine/data/Type.h"

namespace tarvock {

void AddCoreTypes() {
    // In every entry the text equals the class name, but nothing ties the two together. Renaming a
    // class leaves the text alone, and changing the text breaks data that still uses the old one.
    Types::Add<GameManager>("GameManager");
    Types::Add<InputManager>("InputManager");
    Types::Add<SettingsManager>("SettingsManager");
    Types::Add<SaveGameManager>("SaveGameManager");
    Types::Add<SoundManager>("SoundManager");
    Types::Add<MusicManager>("MusicManager");
    Types::Add<SFXAudioSourceEnableDisable>("SFXAudioSourceEnableDisable");
    Types::Add<LevelInfo>("LevelInfo");
    Types::Add<WorldAndLevelNumberContainer>("WorldAndLevelNumberContainer");
    Types::Add<LoadMainScene>("LoadMainScene");
    Types::Add<ScreenFader>("ScreenFader");
    Types::Add<ScreenCaptureBehavior>("ScreenCaptureBehavior");

    // Skins, weapons and abilities each have a buyable type and a list type, and GameManager
    // describes a field for each of the three lists. A new kind of item would follow the same
    // pattern.
    Types::Add<BuyableSkin>("BuyableSkin");
    Types::Add<BuyableWeapon>("BuyableWeapon");
    Types::Add<BuyableAbility>("BuyableAbility");
    Types::Add<ListSkins>("ListSkins");
    Types::Add<ListWeapons>("ListWeapons");
    Types::Add<ListAbilities>("ListAbilities");
    Types::Add<ItemButton>("ItemButton");

    Types::Add<ObjectPoolManager>("ObjectPoolManager");
    Types::Add<ObjectPoolPreloader>("ObjectPoolPreloader");
    Types::Add<PoolKeyInfo>("PoolKeyInfo");
    Types::Add<TemplateDictionary>("TemplateDictionary");
    Types::Add<ReturnItemsToPoolAfterRandomWaitTime>("ReturnItemsToPoolAfterRandomWaitTime");
    // Besides its use from data, Summons::Spawn adds this component to a copy whose template lacks
    // it, to end the copy after its lifetime.
    Types::Add<DestroyObjectAfterWaitTime>("DestroyObjectAfterWaitTime");
    Types::Add<DisableOnActive>("DisableOnActive");
    Types::Add<EnableObjectAfterWaitTime>("EnableObjectAfterWaitTime");

    Types::Add<Particle>("Particle");
    Types::Add<ParticlePlayback>("ParticlePlayback");
    Types::Add<GraphicsQualityParticleSystemEnableDisable>("GraphicsQualityParticleSystemEnableDisable");
    Types::Add<GraphicsQualitySpriteRendererEnableDisable>("GraphicsQualitySpriteRendererEnableDisable");
    Types::Add<AnimationHolder>("AnimationHolder");
    Types::Add<AnimationPlayHelper>("AnimationPlayHelper");
    Types::Add<AnimatorEvents>("AnimatorEvents");
    Types::Add<SpriteFlasher>("SpriteFlasher");
}

}  // namespace tarvock
