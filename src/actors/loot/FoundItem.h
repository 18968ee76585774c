#pragma once

#include "core/items/BuyableItem.h"

namespace tarvock {

/// An item that lies hidden in a level. Touching it unlocks it in the shop, and from then on it is not there.
class FoundItem final : public Component {
public:
    Asset<BuyableItem> Item;

    static void Describe(Type<FoundItem>& type);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace tarvock
