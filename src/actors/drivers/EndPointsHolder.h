#pragma once

#include "engine/data/Type.h"

namespace tarvock {

/// The points of a closed path, which a graph walks its object along. Where the points stand is read once, at the
/// start, so that points placed under the moving object itself stay where they were put.
class EndPointsHolder final : public Component {
public:
    std::vector<Ref<SceneObject>> EndPoints;
    int NextEndPointIndex = 0;

    static void Describe(Type<EndPointsHolder>& type) {
        type.Field("EndPoints", &EndPointsHolder::EndPoints);
        type.Field("NextEndPointIndex", &EndPointsHolder::NextEndPointIndex);
    }

    const std::vector<Vec2>& Points() const { return points; }

private:
    void OnStart() override {
        for (const Ref<SceneObject>& point : EndPoints) {
            if (point) points.push_back(point->Position());
        }
    }

    std::vector<Vec2> points;
};

}  // namespace tarvock
