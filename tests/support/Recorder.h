#pragma once

#include "engine/data/EventList.h"
#include "engine/physics/Collider.h"

namespace tarvock {

/// A component for tests of the engine. It writes what happens to it in the journal, as "<object>:<what>".
class Recorder final : public Component {
public:
    bool recordsFrames = false;
    int number = 0;
    Ref<SceneObject> link;
    std::vector<Ref<Recorder>> links;
    EventList event;

    /// Lets data name it, and empties the journal.
    static void Prepare();
    /// The journal's entries with spaces between them; it is empty afterwards.
    static std::string TakeJournal();
    static void Describe(Type<Recorder>& type);

    void Note(std::string_view what) const;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override;
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnTriggerEnter(Collider& other) override { Note("enter-" + other.Owner().name); }
    void OnTriggerExit(Collider& other) override { Note("exit-" + other.Owner().name); }
    void OnCollisionEnter(Collider& other) override { Note("hit-" + other.Owner().name); }
};

}  // namespace tarvock
