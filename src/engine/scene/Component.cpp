/*
 * Turns changes of a component and its object into callbacks: `Refresh` compares what should run
 * with what does run, and on a difference joins or leaves the scene's phase lists.
 */
#include "engine/scene/Component.h"

#include "engine/data/TypeInfo.h"
#include "engine/scene/Scene.h"

namespace tarvock {

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    if (isCreated) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    RoutineHandle handle;
    RestartRoutine(handle, std::move(routine));
    return handle;
}

void Component::RestartRoutine(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    // The old routine is stopped by now, even when the object is off and nothing replaces it.
    if (!object->IsActive()) return;
    hasRoutines = true;
    Use<Routines>().Start(*this, std::move(routine), handle);
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) Use<Routines>().StopAllOf(*this);
}

void Component::Decline(Phase phase) {
    // One bit per phase, kept on the type: `Logic` is 2, so it sets 4.
    type->declinedPhases |= 1U << static_cast<int>(phase);
    Use<Scene>().Withdraw(*this, phase);
}

void Component::Refresh() {
    // The flag is set before `OnCreate`, so a nested `Refresh` cannot create twice.
    if (object->IsActive() && !std::exchange(isCreated, true)) Guarded([&] { OnCreate(); });
    if (!object->IsActive()) StopAllRoutines();

    const bool shouldRun = isEnabled && object->IsActive();
    if (std::exchange(isRunning, shouldRun) == shouldRun) return;
    if (shouldRun) {
        Use<Scene>().Enlist(*this);
        Guarded([&] { OnEnable(); });
    } else {
        for (int phase = 0; phase < kPhaseCount; ++phase) Use<Scene>().Withdraw(*this, static_cast<Phase>(phase));
        Guarded([&] { OnDisable(); });
    }
}

void Component::ReportFault(const std::exception& error) const {
    LogFault("{} ({}): {}", object->Path(), type->name, error.what());
}

}  // namespace tarvock
