/*
 * Small components for labels, fading groups and scrolling lists. The scrolling one does most of
 * the work: ScrollToSelected turns the focused entry into a target position, and OnFrame glides
 * the view towards it unless the pointer is over the list.
 */
#include "ui/widgets/Widgets.h"

#include "core/GameManager.h"
#include "core/InputManager.h"
#include "engine/data/Type.h"
#include "engine/widgets/Focus.h"
#include "engine/widgets/Label.h"

namespace tarvock {

void ButtonSFX::Describe(Type<ButtonSFX>& type) {
    type.Operation("OnPressed", &ButtonSFX::OnPressed);
    type.Operation("OnSelected", &ButtonSFX::OnSelected);
}

// Without a label or a game manager the text stays as it is.
void ReplaceTextVariables::OnCreate() {
    const Ref<Label> label = GetComponent<Label>();
    if (!label || !GameManager::Me) return;
    constexpr std::string_view kPlayer = "{player}";
    const std::string_view name = GameManager::Me->GetPlayerName();
    for (auto at = label->text.find(kPlayer); at != std::string::npos; at = label->text.find(kPlayer, at)) {
        label->text.replace(at, kPlayer.size(), name);
        // Searching resumes behind the inserted name, so a name that itself contains "{player}"
        // can't cause an endless loop.
        at += name.size();
    }
}

void UIPingPongCanvasAlpha::Describe(Type<UIPingPongCanvasAlpha>& type) {
    type.Field("timeMult", &UIPingPongCanvasAlpha::timeMult);
    type.Field("startVal", &UIPingPongCanvasAlpha::startVal);
    type.Field("endVal", &UIPingPongCanvasAlpha::endVal);
}

void UIPingPongCanvasAlpha::OnStart() {
    canvas = GetComponent<AlphaGroup>();
    // Half the span and its middle, so that a sine from -1 to 1 covers startVal to endVal: 0 and 1
    // give 0.5 for both. They are worked out once, so later changes to the two ends have no
    // effect, while timeMult is read every frame.
    range = (endVal - startVal) / 2;
    offset = startVal + range;
}

void UIPingPongCanvasAlpha::OnFrame() {
    if (canvas) canvas->alpha = offset + static_cast<float>(std::sin(Time::Now() * timeMult)) * range;
}

void ScrollRectAutoScrollToSelection::Describe(Type<ScrollRectAutoScrollToSelection>& type) {
    type.Field("scrollSpeed", &ScrollRectAutoScrollToSelection::scrollSpeed);
    type.Field("NumRows", &ScrollRectAutoScrollToSelection::NumRows);
    type.Property("SelectedIndex", [](const ScrollRectAutoScrollToSelection& s) { return s.SelectedIndex; });
    type.Property("target", [](const ScrollRectAutoScrollToSelection& s) { return s.m_NextScrollPosition; });
    type.Operation("ScrollToSelected", &ScrollRectAutoScrollToSelection::ScrollToSelected);
}

void ScrollRectAutoScrollToSelection::OnCreate() {
    mouseOver = false;
    m_NextScrollPosition = {};
    m_ScrollRect = GetComponent<ScrollView>();
}

void ScrollRectAutoScrollToSelection::OnEnable() {
    // Entries are gathered on enabling, so ones added later are unknown until the next time. The
    // object needs a ScrollView, found in OnCreate.
    m_Selectables = m_ScrollRect->content->GetComponentsInChildren<Selectable>();
}

void ScrollRectAutoScrollToSelection::OnStart() {
    ScrollToSelected(true);
}

void ScrollRectAutoScrollToSelection::ScrollToSelected(bool quickScroll) {
    const auto found = std::ranges::find(m_Selectables, Use<Focus>().Selected());
    SelectedIndex = found == m_Selectables.end() ? -1 : static_cast<int>(found - m_Selectables.begin());
    // When the focus lies outside the list, the former target stays.
    if (SelectedIndex < 0) return;

    // Later rows fold back onto the first, whose columns the view slides along. The last column is the far end, so
    // that its entries are seen whole.
    const int rows = std::max(1, NumRows);
    const int last = static_cast<int>(m_Selectables.size()) - 1;
    const float columns = static_cast<float>(last) / static_cast<float>(rows);
    const int wholeColumns = last / rows;
    // With 10 entries in 2 rows, last is 9, columns 4.5 and wholeColumns 4. Entry 7 folds back by
    // 5 to 2 and gives 0.5, while entries 4 and 9 both give 1. Folding never goes below 0.
    int index = SelectedIndex;
    while (columns < static_cast<float>(index)) index -= wholeColumns + 1;
    // With no whole column there is nothing to slide along, and the test avoids a division by
    // zero.
    m_NextScrollPosition = {wholeColumns > 0 ? static_cast<float>(index) / static_cast<float>(wholeColumns) : 0, 0};
    if (quickScroll) {
        m_ScrollRect->SetNormalizedPosition(m_NextScrollPosition);
        m_DebugScrollRectNormalizedPosition = m_NextScrollPosition;
    }
}

void ScrollRectAutoScrollToSelection::OnPointerExit() {
    mouseOver = false;
    ScrollToSelected(false);
}

void ScrollRectAutoScrollToSelection::OnFrame() {
    const InputManager* input = InputManager::Me;
    const bool isSteered = input && (input->GetUIHorizontalDirection() != 0 || input->GetUIVerticalDirection() != 0);
    if (!m_Selectables.empty() && isSteered) ScrollToSelected(false);
    if (mouseOver) {
        // The target follows the pointer's scrolling, so no old target pulls the view back
        // afterwards.
        m_NextScrollPosition = m_ScrollRect->NormalizedPosition();
        return;
    }
    const Vec2 now = m_ScrollRect->NormalizedPosition();
    // Each frame covers a share of the remaining way: at speed 10 a frame of 0.02 seconds covers a
    // fifth. The clamp keeps a frame longer than 0.1 seconds from overshooting.
    const float step = Clamp01(scrollSpeed * Time::Delta());
    m_DebugScrollRectNormalizedPosition = now + (m_NextScrollPosition - now) * step;
    m_ScrollRect->SetNormalizedPosition(m_DebugScrollRectNormalizedPosition);
}

}  // namespace tarvock
