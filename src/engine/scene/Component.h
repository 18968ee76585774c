#pragma once

#include <array>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace tarvock {

class Collider;

/// The turns of a frame, in order. A component's `OnLateFrame` runs in one of the four late ones.
enum class Phase { FixedStep, Frame, Logic, Animate, LateMovers, LateCarriers, LateCamera, LateLast };
inline constexpr int kPhaseCount = static_cast<int>(Phase::LateLast) + 1;

/// A piece of behaviour on a scene object. Its constructor only sets defaults; its life begins with `OnCreate`.
class Component : public Object {
public:
    SceneObject& Owner() const { return *object; }
    const TypeInfo& GetType() const { return *type; }

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return isEnabled; }
    /// Enabled, on an active object.
    bool IsRunning() const { return isRunning; }

    template <class T>
    Ref<T> GetComponent() const {
        return object->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return object->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren() const {
        return object->GetComponentInChildren<T>();
    }

    /// Runs the routine at once, up to its first wait. It ends when this component's object is switched off, and on
    /// an object that is off it never begins.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops the routine of `handle` and starts this one in its place.
    void RestartRoutine(RoutineHandle& handle, Routine routine);
    void StopAllRoutines();

    /// Runs code on this component's behalf. An exception is logged as a fault with the object's path.
    template <class Action>
    void Guarded(const Action& action) const {
        try {
            action();
        } catch (const std::exception& error) {
            ReportFault(error);
        }
    }

protected:
    /// Once, when the object is first active. All fields and links of its tree are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame callback.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}

    /// The object's place in the world has changed.
    virtual void OnMoved() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    virtual Phase LatePhase() const { return Phase::LateMovers; }

private:
    friend class Contacts;
    friend class Engine;
    friend class Scene;
    friend class SceneObject;

    // Override these freely. The ones here only tell the scene not to visit this type for that turn again, which is
    // why a subclass cannot call them.
    virtual void OnFixedStep() { Decline(Phase::FixedStep); }
    virtual void OnFrame() { Decline(Phase::Frame); }
    /// The turn of state machines and graphs, after every `OnFrame`.
    virtual void OnLogic() { Decline(Phase::Logic); }
    virtual void OnAnimate() { Decline(Phase::Animate); }
    virtual void OnLateFrame() { Decline(LatePhase()); }

    void Decline(Phase phase);
    void Refresh();
    void ReportFault(const std::exception& error) const;

    SceneObject* object = nullptr;
    const TypeInfo* type = nullptr;
    /// Where this stands in the scene's list for each phase, counted from 1; 0 when it is not in it.
    std::array<int, kPhaseCount> turns{};
    bool isEnabled = true;
    bool isCreated = false;
    bool isRunning = false;
    bool isStarted = false;
    bool hasRoutines = false;
};

}  // namespace tarvock
