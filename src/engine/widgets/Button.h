/*
 * Turns the work of a `Selectable` into an event, as `Work` invokes `onClick`.
 */
#pragma once

#include "engine/data/EventList.h"
#include "engine/widgets/Selectable.h"

namespace tarvock {

class Button : public Selectable {
public:
    EventList onClick;

    static void Describe(Type<Button>& type);

private:
    void Work() override { onClick.Invoke(); }
};

}  // namespace tarvock
