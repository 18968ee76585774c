/*
 * Runs coroutines across frames. `Start` lists a routine and runs it to its first wait;
 * `ResumeDue` then asks each one every frame whether its wait is over. Stopping only clears
 * `owner`, and the next `ResumeDue` drops the entry. Frames and records come from unlocked static
 * block lists, so all of this belongs on one thread.
 */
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

/// Blocks are kept by size, in steps of this many bytes; larger ones go to the heap and back.
constexpr std::size_t kBlockStep = 64;
constexpr std::size_t kLargestPooledBlock = 4096;

/// A block given back, waiting to be used again.
struct FreeBlock {
    // The link lies in the free block itself, so the lists need no memory of their own.
    FreeBlock* next;
};

// Sizes 1 to 64 share list 0, 65 goes to list 1 and 4096 to list 63. The size must not be 0.
FreeBlock*& FreeBlocksOf(std::size_t size) {
    static std::array<FreeBlock*, kLargestPooledBlock / kBlockStep> freeBlocks{};
    return freeBlocks[(size - 1) / kBlockStep];
}

/// Routines' frames and records come from here, so that starting one in play does not reach the heap.
void* TakeBlock(std::size_t size) {
    if (size > kLargestPooledBlock) return ::operator new(size);
    FreeBlock*& free = FreeBlocksOf(size);
    // Rounded up so that the block fits every size of its list: 100 bytes take 128.
    if (!free) return ::operator new((size + kBlockStep - 1) / kBlockStep * kBlockStep);
    return std::exchange(free, free->next);
}

// `size` must be the one the block was taken with, because it picks the list.
void GiveBackBlock(void* block, std::size_t size) {
    if (size > kLargestPooledBlock) return ::operator delete(block);
    FreeBlock*& free = FreeBlocksOf(size);
    free = new (block) FreeBlock{free};
}

/// Hands the pool's blocks to `std::allocate_shared`.
template <class T>
struct PooledAllocator {
    using value_type = T;

    PooledAllocator() = default;
    template <class U>
    explicit(false) PooledAllocator(const PooledAllocator<U>&) {}

    T* allocate(std::size_t count) { return static_cast<T*>(TakeBlock(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) { GiveBackBlock(block, count * sizeof(T)); }
    bool operator==(const PooledAllocator&) const = default;
};

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return TakeBlock(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    GiveBackBlock(frame, size);
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

bool Routine::Advance() {
    promise_type& promise = handle.promise();
    // While another routine is awaited, its progress decides, not this one's clock. If it throws
    // here, the exception skips this body and ends the whole chain.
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
    // The inner routine runs at once to its first wait; if it ends there, the outer one goes on
    // without suspending.
    if (routine.Advance()) awaited.emplace(std::move(routine));
    return {.isOver = !awaited};
}

bool Routine::promise_type::IsWaiting() const {
    // A wait of 0.5 begun at 10 wakes at 10.5, and a clock of 10.49995 already passes. `NextFrame`
    // is held by the frame check alone.
    return Time::Frame() == waitFrame || Clock(realTime) + kWakeTolerance < wakeTime;
}

bool RoutineHandle::IsRunning() const {
    const auto routine = running.lock();
    return routine && routine->owner;
}

void RoutineHandle::Stop() {
    // The coroutine's frame stays alive, which lets a routine stop itself while it runs.
    if (const auto routine = running.lock()) routine->owner = nullptr;
}

void Routines::Start(Component& owner, Routine routine, RoutineHandle& handle) {
    const auto running = std::allocate_shared<RunningRoutine>(PooledAllocator<RunningRoutine>(),
                                                              RunningRoutine{std::move(routine), &owner});
    all.push_back(running);
    // Set before the first run, so that the routine's own code can already use the handle.
    handle = RoutineHandle(running);
    Advance(*running);
}

void Routines::StopAllOf(const Component& owner) {
    for (const auto& running : all) {
        if (running->owner == &owner) running->owner = nullptr;
    }
}

void Routines::ResumeDue() {
    // The count is taken first: routines started meanwhile have had their first run in `Start`.
    for (std::size_t index = 0, count = all.size(); index < count; ++index) Advance(*all[index]);
    std::erase_if(all, [](const auto& running) { return !running->owner; });
}

void Routines::Advance(RunningRoutine& running) {
    if (!running.owner) return;
    // Stays false when the routine throws, so a fault ends it.
    bool hasMore = false;
    running.owner->Guarded([&] { hasMore = running.routine.Advance(); });
    if (!hasMore) running.owner = nullptr;
}

}  // namespace tarvock
