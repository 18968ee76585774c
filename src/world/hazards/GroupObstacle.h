#pragma once

#include "engine/scene/Component.h"

namespace tarvock {

class GraphOwner;

/// Drives other traps: every few seconds it tells their graphs to go, one after another.
class GroupObstacle final : public Component {
public:
    std::vector<Ref<GraphOwner>> TargetScripts;
    bool IsActive = true;
    float DelayBeforeGroupActivation = 3;
    float delayBeforeGroupActivationTimer = 0;
    float DelayBetweenIndividualObstacles = 0.5f;
    std::string eventName = "interactable.turn.on";

    static void Describe(Type<GroupObstacle>& type);

    Routine StartActivations();

private:
    void OnStart() override { delayBeforeGroupActivationTimer = DelayBeforeGroupActivation; }
    void OnFrame() override;

    RoutineHandle startActivationsRoutine;
};

}  // namespace tarvock
