#pragma once

#include "engine/animation/ClipPlayer.h"

namespace tarvock {

/// An object's sprite clips, by key.
class AnimationHolder final : public Component {
public:
    std::map<std::string, Asset<SpriteClip>, std::less<>> Animations;

    static void Describe(Type<AnimationHolder>& type);

    /// Null for an unknown key.
    Asset<SpriteClip> GetAnimation(std::string_view key) const;
};

/// Plays the clips of an object that has no character behind it.
class AnimationPlayHelper final : public Component {
public:
    static void Describe(Type<AnimationPlayHelper>& type);

    /// With the check, the key that was played last is not played again, even if its clip has ended.
    void PlayAnim(std::string_view key, bool checkIfPlayingSameAnim);
    bool IsPlayingAnim(const Asset<SpriteClip>& curAnim) const { return player && player->IsPlaying(curAnim); }
    void GoToNormalState() const;

private:
    void OnCreate() override;

    Ref<ClipPlayer> player;
    Ref<AnimationHolder> holder;
    std::string currentAnimationKey;
};

/// What the events inside a clip call, on the animated child of a character or a scripted object.
class AnimatorEvents final : public Component {
public:
    static void Describe(Type<AnimatorEvents>& type);

    void PlaySound(std::string_view key) const;
    void EntityBackToNormalState() const;
    void PerformEnemyMeleeAttack() const;
};

}  // namespace tarvock
