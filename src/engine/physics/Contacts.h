#pragma once

#include "engine/physics/Collider.h"

namespace tarvock {

/// Remembers which colliders touch from one fixed step to the next, and tells both their objects.
class Contacts {
public:
    Contacts();

    /// Notes that the two touch in this step.
    void Add(Collider& a, Collider& b);
    /// Ends the step: first the exits, then the entries and stays.
    void Report();

private:
    struct Contact {
        std::pair<std::uint64_t, std::uint64_t> serials;
        Ref<Collider> a;
        Ref<Collider> b;
        bool isTrigger;
    };

    using Callback = void (Component::*)(Collider&);

    static bool Holds(const std::vector<Contact>& contacts, const Contact& contact);
    static bool IsCurrent(const Contact& contact);
    static void Tell(const Collider& collider, Collider& other, Callback callback);
    static void TellBoth(const Contact& contact, Callback callback);

    std::vector<Contact> present;
    std::vector<Contact> previous;
};

}  // namespace tarvock
