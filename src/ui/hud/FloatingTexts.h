#pragma once

#include "engine/widgets/Label.h"

namespace tarvock {

/// A pooled text that pops up in the world, fades, and goes back to the pool. Its animator has "Show" and "Hide".
class FloatingText : public Component {
public:
    /// From the beginning, also when it is showing.
    void ShowText();

protected:
    Label& Text() const { return *GetComponentInChildren<Label>(); }

private:
    Routine ShowAndReturn();

    RoutineHandle routine;
};

/// How many coins or apples were picked up.
class CoinText final : public FloatingText {
public:
    void SetText(int amount);
};

/// How much damage was done, or the template's own word for a buff.
class DamageText final : public FloatingText {
public:
    void SetDamageText(int damage, bool isCriticalHit);
};

}  // namespace tarvock
