/*
 * Gives each object a counter that goes up when the object dies, so a reference that noted the
 * count earlier can tell that its object is gone. Counters pass from dead objects to new ones, and
 * their memory is never freed.
 */
#include "engine/base/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvock {
namespace {

struct Generations {
    // A deque, because growing at its end leaves existing elements at the addresses that objects
    // and references hold.
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> unused;
};

/// Never destroyed, because objects and references with static lifetime use it until the very end.
Generations& TheGenerations() {
    static auto* generations = new Generations;
    return *generations;
}

}  // namespace

Object::Object() {
    auto& [all, unused] = TheGenerations();
    if (unused.empty()) {
        generation = &all.emplace_back();
        return;
    }
    generation = unused.back();
    unused.pop_back();
}

Object::~Object() {
    // If the count was 4, references that expect 4 now read as empty, and the next object to take
    // this counter starts at 5.
    ++*generation;
    TheGenerations().unused.push_back(generation);
}

void ThrowEmptyRef(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw std::logic_error(std::string("used an empty ") + (name ? name.get() : type.name()));
}

}  // namespace tarvock
