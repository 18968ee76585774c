#include "engine/scene/Routine.h"

#include <array>

#include "engine/scene/Component.h"

namespace tarvock {
namespace {

/// A wait of a whole number of frames must not take one more because of rounding.
constexpr double kWakeTolerance = 1e-4;

double Clock(bool realTime) {
    return realTime ? Time::RealNow() : Time::Now();
}

/// Frames are kept by size, in steps of this many bytes; larger ones go to the heap and back.
constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kLargestPooledFrame = 4096;

/// A frame given back, waiting to be used again.
struct FreeFrame {
    FreeFrame* next;
};

FreeFrame*& FreeFramesOf(std::size_t size) {
    static std::array<FreeFrame*, kLargestPooledFrame / kFrameStep> freeFrames{};
    return freeFrames[(size - 1) / kFrameStep];
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    if (size > kLargestPooledFrame) return ::operator new(size);
    FreeFrame*& free = FreeFramesOf(size);
    if (!free) return ::operator new((size + kFrameStep - 1) / kFrameStep * kFrameStep);
    return std::exchange(free, free->next);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if (size > kLargestPooledFrame) return ::operator delete(frame);
    FreeFrame*& free = FreeFramesOf(size);
    free = new (frame) FreeFrame{free};
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

bool Routine::Advance() {
    promise_type& promise = handle.promise();
    if (promise.awaited ? promise.awaited->Advance() : promise.IsWaiting()) return true;
    promise.awaited.reset();
    handle.resume();
    if (promise.error) std::rethrow_exception(promise.error);
    return !handle.done();
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Wait wait) {
    waitFrame = Time::Frame();
    realTime = wait.realTime;
    wakeTime = Clock(realTime) + wait.seconds;
    return {.isOver = false};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine routine) {
    if (routine.Advance()) awaited.emplace(std::move(routine));
    return {.isOver = !awaited};
}

bool Routine::promise_type::IsWaiting() const {
    return Time::Frame() == waitFrame || Clock(realTime) + kWakeTolerance < wakeTime;
}

bool RoutineHandle::IsRunning() const {
    const auto routine = running.lock();
    return routine && routine->owner;
}

void RoutineHandle::Stop() {
    if (const auto routine = running.lock()) routine->owner = nullptr;
}

void Routines::Start(Component& owner, Routine routine, RoutineHandle& handle) {
    const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), &owner});
    all.push_back(running);
    handle = RoutineHandle(running);
    Advance(*running);
}

void Routines::StopAllOf(const Component& owner) {
    for (const auto& running : all) {
        if (running->owner == &owner) running->owner = nullptr;
    }
}

void Routines::ResumeDue() {
    for (std::size_t index = 0, count = all.size(); index < count; ++index) Advance(*all[index]);
    std::erase_if(all, [](const auto& running) { return !running->owner; });
}

void Routines::Advance(RunningRoutine& running) {
    if (!running.owner) return;
    bool hasMore = false;
    running.owner->Guarded([&] { hasMore = running.routine.Advance(); });
    if (!hasMore) running.owner = nullptr;
}

}  // namespace tarvock
