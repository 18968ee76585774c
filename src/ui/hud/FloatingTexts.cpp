/*
 * Fills pooled texts and times their animations. A setter writes the label and then calls
 * ShowText, whose routine returns the object to the pool at the end.
 */
#include "ui/hud/FloatingTexts.h"

#include "core/Utils.h"
#include "engine/animation/Animator.h"

namespace tarvock {
namespace {

// Has to cover the "Hide" animation, or the text vanishes halfway through it.
constexpr float kRealSecondsHiding = 2;
constexpr Color kCriticalColor{1, 0, 0};
/// Red alone is lost against fire and dusk.
constexpr Color kCriticalEdgeColor{1, 0.95f, 0.63f};
/// A pixel font only stays sharp at whole multiples of its size.
constexpr int kFontSize = 1;
constexpr int kCriticalFontSize = 2;

}  // namespace

void FloatingText::ShowText() {
    Owner().SetActive(true);
    // An earlier run must stop, or it would return the object while the new text is showing.
    RestartRoutine(routine, ShowAndReturn());
}

Routine FloatingText::ShowAndReturn() {
    const Ref<Animator> animator = GetComponentInChildren<Animator>();
    animator->Play("Show");
    // Real time passes even while the game is paused.
    co_await RealSeconds(animator->CurrentLength());
    animator->Play("Hide");
    co_await RealSeconds(kRealSecondsHiding);
    Utils::ReturnToPoolOrDestroyObject(&Owner());
}

void CoinText::SetText(int amount) {
    Text().text = fmt::format("+{}", amount);
    ShowText();
}

void DamageText::SetDamageText(int damage, bool isCriticalHit) {
    Label& label = Text();
    // Gives "CRIT -25" or "-25".
    label.text = fmt::format("{}-{}", isCriticalHit ? "CRIT " : "", damage);
    // Both cases set each property, since a reused label keeps its last look.
    label.fontSize = isCriticalHit ? kCriticalFontSize : kFontSize;
    label.color = isCriticalHit ? kCriticalColor : kWhite;
    label.edgeColor = isCriticalHit ? kCriticalEdgeColor : TextStyle().edgeColor;
    ShowText();
}

}  // namespace tarvock
