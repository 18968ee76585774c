#pragma once

#include "engine/animation/SkeletonAnimation.h"

namespace tarvock {

/// Starts an animation unless it is the current one. All loop but "Attack" and those whose names end in "NoLoop".
inline void PlayUnlessCurrent(SkeletonAnimation& skeleton, std::string_view key) {
    if (skeleton.CurrentAnimation() != key) skeleton.Play(key, key != "Attack" && !key.ends_with("NoLoop"));
}

/// Calls `action` whenever an attack animation is over and nothing but an attack has taken its place.
inline void WhenAttackIsOver(SkeletonAnimation& skeleton, std::function<void()> action) {
    skeleton.onComplete = skeleton.onEnd = [&skeleton, action = std::move(action)](std::string_view finished) {
        if (finished.starts_with("Attack") && skeleton.CurrentAnimation().starts_with("Attack")) action();
    };
}

}  // namespace tarvock
