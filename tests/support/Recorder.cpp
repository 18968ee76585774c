/*
 * Lets engine tests check the order of events. The recorders append to one journal shared by the
 * whole process, so Prepare has to clear what an earlier test left there.
 */
#include "support/Recorder.h"

#include "engine/data/Type.h"

namespace tarvock {
namespace {

std::string journal;

}  // namespace

void Recorder::Prepare() {
    // Several tests may run in one process, so the type is added only if it is not yet known.
    if (!Types::Find("Recorder")) Types::Add<Recorder>("Recorder");
    journal.clear();
}

std::string Recorder::TakeJournal() {
    return std::exchange(journal, {});
}

void Recorder::Describe(Type<Recorder>& type) {
    type.Field("recordsFrames", &Recorder::recordsFrames);
    type.Field("number", &Recorder::number);
    type.Field("link", &Recorder::link);
    type.Field("links", &Recorder::links);
    type.Field("event", &Recorder::event);
    type.Operation("Note", &Recorder::Note);
}

void Recorder::Note(std::string_view what) const {
    journal += fmt::format("{}{}:{}", journal.empty() ? "" : " ", Owner().name, what);
}

void Recorder::OnFrame() {
    // The event below is invoked even when frames are not recorded.
    if (recordsFrames) Note("frame");
    event.Invoke();
}

}  // namespace tarvock
