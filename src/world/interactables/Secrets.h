#pragma once

#include "engine/graphics/TilemapRenderer.h"

namespace tarvock {

/// Hides a secret room under a cover of tiles, and fades the cover away when the player walks in. Nothing is saved:
/// a level played again has its secrets covered again.
class SecretRevealer final : public Component {
public:
    /// Without a tileset of its own, the cover takes that of the ground it joins, so that it looks like that ground.
    Ref<TilemapRenderer> SecretTilemap;
    float fadeInTime = 0.25f;
    float fadeOutTime = 0.25f;

    static void Describe(Type<SecretRevealer>& type);

    void ShowSecretArea(bool show);
    /// The fades run on the game manager, so that they finish even if the revealer is switched off.
    static Routine FadeOut(Ref<SecretRevealer> revealer, Ref<TilemapRenderer> tilemap, float FadeTime);
    static Routine FadeIn(Ref<TilemapRenderer> tilemap, float FadeTime);
    static void SetAlpha(TilemapRenderer* tilemap, float alpha);

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    bool isFirstEntry = false;
};

/// Tells the player once that they have found a hidden way.
class SecretPassageRevealer final : public Component {
public:
    static void Describe(Type<SecretPassageRevealer>& type);

private:
    void OnTriggerEnter(Collider& other) override;

    bool isFirstEntry = true;
};

/// Fades a sign in the world, its child "UI", in while the player stands by it and out when they leave. It can
/// remove itself once read.
class ShowUIOnColliderTrigger final : public Component {
public:
    enum class State { Invisible, Showing, Hiding, Visible };

    float fadeDuration = 0.5f;
    bool destroyOnExit = false;
    bool destroyAfterTime = false;
    float destroyTime = 0;

    static void Describe(Type<ShowUIOnColliderTrigger>& type);

    void Show();
    void OnPlayerTrigger(Component&) { Show(); }

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Routine ShowRoutine();
    Routine HideRoutine();

    Ref<SceneObject> itemUI;
    bool colliderTriggered = false;
    State state = State::Invisible;
    bool isBeingDestroyed = false;
};

}  // namespace tarvock
