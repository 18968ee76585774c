#pragma once

#include "engine/widgets/AlphaGroup.h"
#include "engine/widgets/PointerTarget.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Selectable.h"

namespace tarvock {

/// Handlers that a control's events may name when they are to make no sound of their own.
class ButtonSFX final : public Component {
public:
    static void Describe(Type<ButtonSFX>& type);

    void OnPressed() {}
    void OnSelected() {}
};

/// Puts the chosen hero's name in place of every "{player}" of its object's label, once, when it is made.
class ReplaceTextVariables final : public Component {
private:
    void OnCreate() override;
};

/// Swings the alpha of its object's group between two values, in game time.
class UIPingPongCanvasAlpha final : public Component {
public:
    float timeMult = 1.5f;
    float startVal = 0;
    float endVal = 1;

    static void Describe(Type<UIPingPongCanvasAlpha>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<AlphaGroup> canvas;
    float range = 0;
    float offset = 0;
};

/// Keeps the focused entry of a horizontally scrolling grid in view, gliding there, and lets the pointer scroll freely
/// while it is over the list.
class ScrollRectAutoScrollToSelection final : public PointerTarget {
public:
    float scrollSpeed = 10;
    int NumRows = 2;
    int SelectedIndex = -1;

    static void Describe(Type<ScrollRectAutoScrollToSelection>& type);

    /// With `quickScroll` it jumps there.
    void ScrollToSelected(bool quickScroll);
    void OnPointerEnter() override { mouseOver = true; }
    void OnPointerExit() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    bool mouseOver = false;
    std::vector<Ref<Selectable>> m_Selectables;
    Ref<ScrollView> m_ScrollRect;
    Vec2 m_NextScrollPosition;
    Vec2 m_DebugScrollRectNormalizedPosition;
};

}  // namespace tarvock
