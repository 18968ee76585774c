#pragma once

#include "actors/Actor.h"

namespace tarvock {

/// A crate that falls under its own weight and that the hero shoves a pixel at a time. It never moves sideways by
/// itself: pushes, moving solids and portals move it.
class PushBlock final : public Actor {
public:
    float Gravity = 900;
    float MaxFall = -240;

    static void Describe(Type<PushBlock>& type);

private:
    bool IsPushBlock() const override { return true; }
    void OnFrame() override;
    void OnLateFrame() override;
};

}  // namespace tarvock
