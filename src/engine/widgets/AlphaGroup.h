#pragma once

#include "engine/data/Type.h"

namespace tarvock {

/// Fades the widgets of its object and all below it. At 0 they also let the pointer through.
class AlphaGroup final : public Component {
public:
    float alpha = 1;

    static void Describe(Type<AlphaGroup>& type) { type.Field("alpha", &AlphaGroup::alpha); }
};

}  // namespace tarvock
