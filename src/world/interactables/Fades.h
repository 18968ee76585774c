#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/widgets/AlphaGroup.h"

namespace tarvock {

inline void SetAlphaOf(AlphaGroup& group, float alpha) {
    group.alpha = alpha;
}
inline void SetAlphaOf(Renderer& renderer, float alpha) {
    renderer.SetAlpha(alpha);
}

/// Blends the alpha of a sign, an arrow or a cover over game time. It ends quietly if the faded thing goes.
template <class Faded>
Routine FadeAlpha(Ref<Faded> faded, float from, float to, float seconds) {
    if (!faded) co_return;
    SetAlphaOf(*faded, from);
    for (float clock = 0; clock < seconds;) {
        co_await NextFrame();
        if (!faded) co_return;
        clock += Time::Delta();
        SetAlphaOf(*faded, Lerp(from, to, std::min(clock / seconds, 1.0f)));
    }
    SetAlphaOf(*faded, to);
}

}  // namespace tarvock
