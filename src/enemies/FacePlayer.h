#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

/// Mirrors its object, a few times a second, so that it looks at the player.
class FacePlayer final : public Component {
private:
    void OnFrame() override;

    double timeToSkip = 0;
};

}  // namespace tarvock
