/*
 * Repeats a countdown while it is active and, when it runs out, sends one named event to a list of
 * graph owners in turn. OnFrame owns the countdown and restarts the routine held in
 * startActivationsRoutine. StartActivations does the sending, spread over time by its own waits.
 */
#include "world/hazards/GroupObstacle.h"

#include "engine/base/Strings.h"
#include "engine/data/Type.h"
#include "engine/graph/GraphOwner.h"

namespace tarvock {

void GroupObstacle::Describe(Type<GroupObstacle>& type) {
    type.Field("TargetScripts", &GroupObstacle::TargetScripts);
    type.Field("IsActive", &GroupObstacle::IsActive);
    type.Field("DelayBeforeGroupActivation", &GroupObstacle::DelayBeforeGroupActivation);
    type.Field("delayBeforeGroupActivationTimer", &GroupObstacle::delayBeforeGroupActivationTimer);
    type.Field("DelayBetweenIndividualObstacles", &GroupObstacle::DelayBetweenIndividualObstacles);
    type.Field("eventName", &GroupObstacle::eventName);
}

void GroupObstacle::OnFrame() {
    // A negative DelayBeforeGroupActivation is copied into the timer and then caught here, so the
    // countdown stays stopped.
    if (!IsActive || TargetScripts.empty() || delayBeforeGroupActivationTimer < 0) return;
    delayBeforeGroupActivationTimer -= Time::Delta();
    if (delayBeforeGroupActivationTimer >= 0) return;
    delayBeforeGroupActivationTimer = DelayBeforeGroupActivation;
    // A sequence that is still going is cut off by the next.
    RestartRoutine(startActivationsRoutine, StartActivations());
}

Routine GroupObstacle::StartActivations() {
    if (TargetScripts.empty() || IsBlank(eventName)) co_return;
    // Copies, so that the sequence keeps to the targets it began with.
    const std::vector<Ref<GraphOwner>> targets = TargetScripts;
    const std::string event = eventName;
    for (const Ref<GraphOwner>& target : targets) {
        if (target) target->SendEvent(event);
        // A target that has gone still takes up its turn: at 0.5 s, the third is reached about 1 s
        // after the first, whether or not the second exists.
        co_await Seconds(DelayBetweenIndividualObstacles);
    }
    co_await NextFrame();
}

}  // namespace tarvock
