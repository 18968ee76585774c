/*
 * Compares the pairs that touch in this fixed step with those of the last one, and turns the
 * difference into callbacks. Add collects pairs in any order; Report sorts them, tells both
 * objects and keeps the list for the next step. Pairs are matched by serials, so a collider
 * switched off and on again counts as new.
 */
#include "engine/physics/Contacts.h"

#include <algorithm>

namespace tarvock {

Contacts::Contacts() {
    constexpr int kUsualMost = 128;
    present.reserve(kUsualMost);
    previous.reserve(kUsualMost);
}

void Contacts::Add(Collider& a, Collider& b) {
    // With the lower serial first, a pair found from both sides looks the same: 7 with 3 and 3
    // with 7 both become (3, 7), and Report drops one.
    if (a.serial > b.serial) return Add(b, a);
    present.push_back({{a.serial, b.serial}, &a, &b, a.isTrigger || b.isTrigger});
}

void Contacts::Report() {
    // Both the removal of duplicates and the binary search in Holds need this order.
    std::ranges::sort(present, {}, &Contact::serials);
    const auto sameSerials = [](const Contact& a, const Contact& b) { return a.serials == b.serials; };
    present.erase(std::unique(present.begin(), present.end(), sameSerials), present.end());

    for (const Contact& contact : previous) {
        if (contact.isTrigger && contact.a && contact.b && !Holds(present, contact)) {
            TellBoth(contact, &Component::OnTriggerExit);
        }
    }
    for (const Contact& contact : present) {
        if (!IsCurrent(contact)) continue;
        const bool isNew = !Holds(previous, contact);
        if (contact.isTrigger) {
            TellBoth(contact, isNew ? &Component::OnTriggerEnter : &Component::OnTriggerStay);
        } else if (isNew) {
            TellBoth(contact, &Component::OnCollisionEnter);
        }
    }
    // The list moves over already sorted, and both vectors keep their memory.
    std::swap(previous, present);
    present.clear();
}

bool Contacts::Holds(const std::vector<Contact>& contacts, const Contact& contact) {
    return std::ranges::binary_search(contacts, contact.serials, {}, &Contact::serials);
}

/// An earlier callback of this step may have switched one of the two off.
bool Contacts::IsCurrent(const Contact& contact) {
    return contact.serials == std::pair(contact.a->serial, contact.b->serial);
}

void Contacts::Tell(const Collider& collider, Collider& other, Callback callback) {
    const auto& components = collider.Owner().Components();
    // An index stays usable if a callback makes the list grow.
    for (std::size_t index = 0; index < components.size(); ++index) {
        Component& component = *components[index];
        if (component.IsRunning()) component.Guarded([&] { (component.*callback)(other); });
    }
}

void Contacts::TellBoth(const Contact& contact, Callback callback) {
    Tell(*contact.a, *contact.b, callback);
    Tell(*contact.b, *contact.a, callback);
}

}  // namespace tarvock
