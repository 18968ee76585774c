/*
 * Uncovers secret areas, announces them, and shows signs while the player is near. A
 * SecretRevealer fades a covering tilemap out and, at the halfway mark, plays a sound and puts up
 * a banner; SecretPassageRevealer puts up its own banner on entry. ShowUIOnColliderTrigger fades a
 * child object in and out, with state telling how far it has got and colliderTriggered whether the
 * player is counted as inside. Its routines stop one another, except that a countdown to
 * destruction, once begun, is left to finish.
 */
#include "world/interactables/Secrets.h"

#include "actors/player/Player.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "engine/data/Type.h"
#include "ui/hud/UIGameHUD.h"
#include "world/interactables/Fades.h"

namespace tarvock {
namespace {

/// The moment a secret counts as seen.
constexpr float kRevealedAlpha = 0.5f;

void ShowBanner(std::string_view text) {
    if (UIGameHUD::Me) UIGameHUD::Me->ShowMessageText(text, UIGameHUD::kMessageSeconds);
}

}  // namespace

void SecretRevealer::Describe(Type<SecretRevealer>& type) {
    type.Field("SecretTilemap", &SecretRevealer::SecretTilemap);
    type.Field("fadeInTime", &SecretRevealer::fadeInTime);
    type.Field("fadeOutTime", &SecretRevealer::fadeOutTime);
    type.Operation("ShowSecretArea", &SecretRevealer::ShowSecretArea);
}

void SecretRevealer::OnCreate() {
    isFirstEntry = false;
    if (!SecretTilemap) return;
    // A map without a tileset of its own borrows the one its joins use.
    if (!SecretTilemap->tileset && SecretTilemap->joins) SecretTilemap->tileset = SecretTilemap->joins->tileset;
    // The cover may have been left inactive in the scene, so it is switched on and made opaque to
    // hide the area from the start.
    SecretTilemap->Owner().SetActive(true);
    SetAlpha(SecretTilemap.Get(), 1);
}

void SecretRevealer::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag == "Player") ShowSecretArea(true);
}

void SecretRevealer::ShowSecretArea(bool show) {
    if (!SecretTilemap) return LogError("Secret tilemap is null: {}", Owner().name);
    // To show the area is to fade its cover out. The routine runs on the game manager, so it does
    // not depend on this object lasting; it holds refs and tests them as it goes.
    GameManager::Me->StartRoutine(show ? FadeOut(this, SecretTilemap, fadeOutTime) : FadeIn(SecretTilemap, fadeInTime));
}

Routine SecretRevealer::FadeOut(Ref<SecretRevealer> revealer, Ref<TilemapRenderer> tilemap, float FadeTime) {
    // Starts from the present alpha, so entering an area already uncovered does nothing and makes
    // no sound. With a FadeTime of 2, a frame of 0.1 s takes off 0.05.
    for (float alpha = tilemap ? tilemap->color.a : 0; tilemap && alpha > 0;) {
        const bool wasCovering = alpha >= kRevealedAlpha;
        alpha -= Time::Delta() / FadeTime;
        SetAlpha(tilemap.Get(), std::max(alpha, 0.0f));
        // True only on the step that crosses the mark, such as 0.52 to 0.47, so one fade announces
        // once. A fade that starts below 0.5 announces nothing.
        if (wasCovering && alpha < kRevealedAlpha) {
            if (revealer) revealer->isFirstEntry = true;
            GameManager::Me->PlaySound("SecretRevealed");
            ShowBanner("Secret Area!");
        }
        co_await NextFrame();
    }
}

Routine SecretRevealer::FadeIn(Ref<TilemapRenderer> tilemap, float FadeTime) {
    for (float alpha = tilemap ? tilemap->color.a : 1; tilemap && alpha < 1;) {
        alpha += Time::Delta() / FadeTime;
        SetAlpha(tilemap.Get(), std::min(alpha, 1.0f));
        co_await NextFrame();
    }
}

void SecretRevealer::SetAlpha(TilemapRenderer* tilemap, float alpha) {
    if (tilemap) tilemap->SetAlpha(alpha);
}

void SecretPassageRevealer::Describe(Type<SecretPassageRevealer>&) {}

void SecretPassageRevealer::OnTriggerEnter(Collider& other) {
    // The HUD is tested before the flag is cleared, so an entry made without one does not use up
    // the banner.
    if (!isFirstEntry || !Utils::IsPlayer(&other) || !UIGameHUD::Me) return;
    isFirstEntry = false;
    ShowBanner("Secret Passage!");
}

void ShowUIOnColliderTrigger::Describe(Type<ShowUIOnColliderTrigger>& type) {
    type.Field("fadeDuration", &ShowUIOnColliderTrigger::fadeDuration);
    type.Field("destroyOnExit", &ShowUIOnColliderTrigger::destroyOnExit);
    type.Field("destroyAfterTime", &ShowUIOnColliderTrigger::destroyAfterTime);
    type.Field("destroyTime", &ShowUIOnColliderTrigger::destroyTime);
    type.Property("state", [](const ShowUIOnColliderTrigger& sign) { return sign.state; });
    type.Operation("Show", &ShowUIOnColliderTrigger::Show);
}

void ShowUIOnColliderTrigger::OnCreate() {
    itemUI = Utils::FindChildObject(&Owner(), "UI");
    if (itemUI) itemUI->SetActive(false);
}

void ShowUIOnColliderTrigger::OnTriggerEnter(Collider& other) {
    if (!colliderTriggered && Player::Of(other.Owner())) Show();
}

void ShowUIOnColliderTrigger::OnTriggerStay(Collider& other) {
    // Brings the sign back for a player who is still inside after another of their colliders has
    // left and cleared colliderTriggered.
    if (state != State::Showing) OnTriggerEnter(other);
}

void ShowUIOnColliderTrigger::OnTriggerExit(Collider& other) {
    if (!colliderTriggered || isBeingDestroyed || !Player::Of(other.Owner())) return;
    // Stops a fade-in in progress, which would otherwise go on writing the same alpha as the
    // fade-out.
    StopAllRoutines();
    colliderTriggered = false;
    if (state != State::Invisible) StartRoutine(HideRoutine());
}

void ShowUIOnColliderTrigger::Show() {
    if (isBeingDestroyed) return;
    StopAllRoutines();
    colliderTriggered = true;
    // A sign caught while Hiding fades in again from zero; one fully Visible is left as it is.
    if (state != State::Visible) StartRoutine(ShowRoutine());
}

Routine ShowUIOnColliderTrigger::ShowRoutine() {
    const Ref<AlphaGroup> group = itemUI ? itemUI->GetComponent<AlphaGroup>() : nullptr;
    if (!group) co_return;
    itemUI->SetActive(true);
    state = State::Showing;
    co_await FadeAlpha(group, 0, 1, fadeDuration);
    state = State::Visible;
    if (!destroyAfterTime) co_return;
    // From here Show and OnTriggerExit return early, so neither can stop this routine. The
    // countdown starts only after the full fade-in; leaving before that cancels it.
    isBeingDestroyed = true;
    while (destroyTime > 0) {
        co_await NextFrame();
        destroyTime -= Time::Delta();
    }
    // Makes HideRoutine destroy the object at its end, even if the data did not ask for that on
    // exit.
    destroyOnExit = true;
    co_await HideRoutine();
}

Routine ShowUIOnColliderTrigger::HideRoutine() {
    const Ref<AlphaGroup> group = itemUI ? itemUI->GetComponent<AlphaGroup>() : nullptr;
    if (!group) co_return;
    state = State::Hiding;
    co_await FadeAlpha(group, 1, 0, fadeDuration);
    // Comes after the fade, since an inactive object would vanish at once.
    itemUI->SetActive(false);
    state = State::Invisible;
    if (destroyOnExit) Owner().Destroy();
}

}  // namespace tarvock
