#pragma once

#include "engine/data/Type.h"

namespace tarvock {

/// Accepts the request to flash and shows nothing. What should flash calls `Renderer::Flash`.
class SpriteFlasher final : public Component {
public:
    static void Describe(Type<SpriteFlasher>& type) { type.Operation("FlashMe", &SpriteFlasher::FlashMe); }

    void FlashMe() {}
};

}  // namespace tarvock
