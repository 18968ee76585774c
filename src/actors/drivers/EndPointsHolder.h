#pragma once

#include "engine/data/Type.h"

namespace tarvock {

/// The points of a closed path, which a graph walks its object along.
class EndPointsHolder final : public Component {
public:
    std::vector<Ref<SceneObject>> EndPoints;
    int NextEndPointIndex = 0;

    static void Describe(Type<EndPointsHolder>& type) {
        type.Field("EndPoints", &EndPointsHolder::EndPoints);
        type.Field("NextEndPointIndex", &EndPointsHolder::NextEndPointIndex);
    }
};

}  // namespace tarvock
