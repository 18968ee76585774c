#pragma once

#include "actors/Entity.h"
#include "engine/data/Type.h"
#include "engine/graph/Node.h"

namespace tarvock {

/// Gives a kind of node the character that its graph belongs to: the one on the graph's object, or on its parent.
template <class Kind>
class WithEntity : public Kind {
protected:
    void OnGraphStarted() override {
        const SceneObject& object = this->Owner();
        Entity = object.GetComponent<tarvock::Entity>();
        if (!Entity && object.Parent()) Entity = object.Parent()->GetComponent<tarvock::Entity>();
    }

    Ref<tarvock::Entity> Entity;
};

/// Gives a kind of node a component of the graph's object, so that it need not search on every pass.
template <class Kind, class Wanted>
class WithComponent : public Kind {
protected:
    void OnGraphStarted() override {
        Kind::OnGraphStarted();
        const SceneObject& object = this->Owner();
        component = object.GetComponent<Wanted>();
    }

    Ref<Wanted> component;
};

}  // namespace tarvock
