#pragma once

#include "actors/health/HealthBase.h"
#include "engine/animation/ClipPlayer.h"

namespace tarvock {

class FlowGraphOwner;

/// A lever or switch. A strike or a shot flips it, or a pressure plate on its object does; a key switch first takes
/// its key from the player. Each change tells its graph "interactable.triggered", and the graph acts on `Target`.
/// It is a health so that every way of dealing damage reaches it, but it never dies.
class Interactable final : public HealthBase {
public:
    bool NeedsItem = false;
    std::string ItemId;
    /// Shown in the sign that asks for the key.
    Sprite ItemImage;
    bool itemAcquired = false;
    bool Toggle = false;
    Ref<SceneObject> Target;
    bool SkipInteractionByAttacking = false;
    bool SkipInteractableTime = false;
    bool UsesAnimationsInsteadOfSpriteFlipping = false;
    Asset<SpriteClip> OffAnimation;
    Asset<SpriteClip> OnAnimation;

    static void Describe(Type<Interactable>& type);

    /// Returns false only when a key is needed and missing. A toggle to the present state changes nothing.
    bool ToggleInteractable(bool toggleOn);
    /// Ignores the damage: any hit flips the switch, unless a plate drives it.
    bool TakeDamageHelper(int amount, bool isCriticalHit, bool ignoreInvincibility, bool isPlayerMelee) override;
    bool TakeHeal(int) override { return true; }

    void PlayAnim(const Asset<SpriteClip>& animClip);
    bool IsPlayingAnim(const Asset<SpriteClip>& animClip) const;
    void ShowItemUI();
    void ShowTargetArrow();

private:
    /// Seconds within which a second toggle is ignored.
    static constexpr double kToggleGuard = 0.3;

    void OnCreate() override;
    void OnDisable() override;
    Routine ItemUIRoutine();
    Routine TargetArrowRoutine();

    Ref<FlowGraphOwner> scriptGraphOwner;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<ClipPlayer> clipPlayer;
    Ref<SceneObject> targetArrowObject;
    RoutineHandle showTargetArrowRoutine;
    Ref<SceneObject> itemUI;
    RoutineHandle showItemUIRoutine;
    double nextInteractableTime = 0;
};

/// Holds its switch on while the player, a push block or an enemy stands on it.
class PressurePlateInteractable final : public Component {
public:
    static constexpr std::string_view TAG_PLAYER = "Player";
    static constexpr std::string_view TAG_PUSH_BLOCK = "PushBlock";
    static constexpr std::string_view TAG_ENEMY = "Enemy";

    /// The centre of the box that is tested, from the object, and its size.
    Vec2 offset{0.5f, 2};
    Vec2 size{17, 4};

    static void Describe(Type<PressurePlateInteractable>& type);

    void Show();
    void Hide();

private:
    static constexpr double kSecondsBetweenTests = 0.1;

    void OnCreate() override;
    void OnFrame() override;

    bool colliderTriggered = false;
    Ref<Interactable> interactable;
    std::array<Collider*, 10> results{};
    double timeToSkip = 0;
    LayerMask layerMask;
};

}  // namespace tarvock
