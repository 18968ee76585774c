#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/Engine.h"

namespace tarvock {

class Component;

/// What a routine waits for. No wait ends in the frame in which it began.
struct Wait {
    double seconds = 0;
    bool realTime = false;
};

constexpr Wait NextFrame() {
    return {};
}

constexpr Wait Seconds(double seconds) {
    return {seconds, false};
}

constexpr Wait RealSeconds(double seconds) {
    return {seconds, true};
}

/// A coroutine that spreads over frames. It can `co_await` a `Wait` or another routine, and begins when it is handed
/// to `Component::StartRoutine`. Pass it values: references and lambda captures do not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs on to the next wait, if the present one is over. Returns whether there is more to do.
    bool Advance();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

struct Routine::promise_type {
    /// Suspends unless what was awaited is over already.
    struct Awaiter {
        bool isOver;

        bool await_ready() const { return isOver; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
    };

    /// Frames come from a pool that keeps what routines gave back, so starting one in play does not reach the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    Awaiter await_transform(Wait wait);
    Awaiter await_transform(Routine routine);

    bool IsWaiting() const;

    std::int64_t waitFrame = -1;
    double wakeTime = 0;
    bool realTime = false;
    std::optional<Routine> awaited;
    std::exception_ptr error;
};

/// A routine that has been started.
struct RunningRoutine {
    Routine routine;
    /// Null once the routine has ended or has been stopped.
    Component* owner;
};

/// Lets the starter of a routine stop it. Harmless when empty or when the routine is over.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RunningRoutine> running;
};

/// Keeps the started routines and resumes them, in the order they were started.
class Routines final : public Service {
public:
    /// Runs the routine to its first wait, after putting its handle in `handle`.
    void Start(Component& owner, Routine routine, RoutineHandle& handle);
    void StopAllOf(const Component& owner);
    void ResumeDue();

private:
    static void Advance(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> all;
};

}  // namespace tarvock
