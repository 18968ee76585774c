/*
 * Keeps one control selected for keyboard and gamepad, and confines it to the last modal in the
 * roster. At the start of a frame the focus moves before submit and cancel are handled, so a
 * submit works the newly chosen control. At the end of a frame a control that can no longer hold
 * the focus is replaced, and only then is a pending scroll into view carried out.
 */
#include "engine/widgets/Focus.h"

#include <limits>

#include "engine/scene/Roster.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"

namespace tarvock {
namespace {

constexpr double kRepeatDelay = 0.4;
constexpr double kRepeatInterval = 0.12;
/// A pixel out of line counts as this many ahead.
constexpr float kSidewaysCost = 4;
/// Among controls that are all in line, the one straightest ahead wins.
constexpr float kOffCentreCost = 0.05f;
/// More than any distance on a canvas: the focus leaves a list only at its end.
constexpr float kLeavingListCost = 1e5f;
constexpr float kUnreachable = std::numeric_limits<float>::infinity();

bool IsUsable(const Selectable* control) {
    const auto& modals = Roster<Modal>::All();
    return control && control->IsRunning() && control->interactable &&
           (modals.empty() || IsWithin(control->Owner(), modals.back()->Owner()));
}

bool CanTakeFocus(const Selectable* control) {
    return IsUsable(control) && control->focusable;
}

Ref<Selectable> CancelControl() {
    const auto& controls = Roster<Selectable>::All();
    const auto found = std::find_if(controls.rbegin(), controls.rend(),
                                    [](const Selectable* control) { return control->cancel && IsUsable(control); });
    return found == controls.rend() ? nullptr : *found;
}

// The lowest cost wins. For two controls of 100 by 20, one 30 below the other, it is 30 - 20 = 10.
// Shifted 120 sideways as well, the lower one costs 4 * (120 - 100) + 0.05 * 120 more, which makes
// 96.
float CostOfMove(const Rect& from, const Rect& to, Vec2 direction) {
    // Squaring the direction leaves a mask for its axis: (0, -1) becomes (0, 1).
    const Vec2 along = direction * direction;
    const Vec2 across(along.y, along.x);
    const Vec2 way = to.Centre() - from.Centre();
    const Vec2 extents = from.HalfSize() + to.HalfSize();
    const float ahead = Dot(way, direction);
    // Something that lies mostly alongside is not ahead.
    if (ahead <= Dot(extents, along) / 2) return kUnreachable;
    const float offCentre = std::abs(Dot(way, across));
    return ahead - Dot(extents, along) + kSidewaysCost * std::max(0.0f, offCentre - Dot(extents, across)) +
           kOffCentreCost * offCentre;
}

}  // namespace

void Modal::OnEnable() {
    Roster<Modal>::Add(*this);
    // The focus is not moved here: `OnFrameEnd` finds the old control outside the modal and picks
    // another.
    previous = Use<Focus>().Selected();
}

void Modal::OnDisable() {
    Roster<Modal>::Remove(*this);
    const Ref<Selectable> selected = Use<Focus>().Selected();
    // A focus that has meanwhile gone elsewhere is left alone.
    if (!selected || IsWithin(selected->Owner(), Owner())) Use<Focus>().Select(previous);
}

void Focus::Select(Ref<Selectable> control) {
    selected = control;
    mustReveal = true;
}

void Focus::Offer(Selectable& control) {
    // Asks for no reveal, so a list does not slide away under the pointer.
    if (CanTakeFocus(&control)) selected = &control;
}

void Focus::OnFrameBegin() {
    const Vec2 step = TakeStep();
    if (!step.IsZero() && CanTakeFocus(selected)) Select(NeighbourTowards(step));

    Ref<Selectable> worked;
    if (input.WasPressed(kSubmitAction) && CanTakeFocus(selected)) worked = selected;
    // Overrides a submit of the same frame, even if no cancel control is found.
    if (input.WasPressed("UICancel")) worked = CancelControl();
    if (worked) worked->Guarded([&] { worked->Submit(); });
}

void Focus::OnFrameEnd() {
    if (!CanTakeFocus(selected)) {
        const auto& controls = Roster<Selectable>::All();
        const auto first = std::ranges::find_if(controls, CanTakeFocus);
        Select(first == controls.end() ? nullptr : *first);
    }
    if (!std::exchange(mustReveal, false) || !selected) return;
    const Ref<ScrollView> list = selected->GetComponentInParent<ScrollView>();
    if (list && list->followsFocus) list->Reveal(selected->Owner());
}

Vec2 Focus::TakeStep() {
    const int vertical = RoundToInt(input.Axis("UIVertical"));
    const Vec2 direction(vertical == 0 ? RoundToInt(input.Axis("UIHorizontal")) : 0, vertical);
    // A direction held from time 0 gives steps at about 0, 0.4 and 0.52 seconds.
    const bool isNew = std::exchange(heldDirection, direction) != direction;
    if (!isNew && Time::RealNow() < nextRepeat) return {};
    nextRepeat = Time::RealNow() + (isNew ? kRepeatDelay : kRepeatInterval);
    return direction;
}

Ref<Selectable> Focus::NeighbourTowards(Vec2 direction) const {
    const Rect from = FrameOf(selected->Owner()).Bounds();
    const Ref<ScrollView> ownList = selected->GetComponentInParent<ScrollView>();
    Ref<Selectable> best = selected;
    float lowestCost = kUnreachable;
    for (Selectable* control : Roster<Selectable>::All()) {
        if (!CanTakeFocus(control)) continue;
        const Rect to = FrameOf(control->Owner()).Bounds();
        const Ref<ScrollView> list = control->GetComponentInParent<ScrollView>();
        // In another list only controls in view count. In the list that holds the focus hidden
        // ones count too, since `Reveal` can bring them in.
        if (list && list != ownList && !FrameOf(list->Owner()).Bounds().Contains(to.Centre())) continue;
        const float cost = CostOfMove(from, to, direction) + (ownList && list != ownList ? kLeavingListCost : 0);
        if (cost >= lowestCost) continue;
        lowestCost = cost;
        best = control;
    }
    return best;
}

}  // namespace tarvock
