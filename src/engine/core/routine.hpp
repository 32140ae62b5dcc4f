#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/inline_function.hpp"
#include "engine/core/small_object_pool.hpp"

namespace qv {

class Scheduler;

// Which clock a wait runs on: scaled game time stops during a pause, real time does not.
enum class TimeKind { Scaled, Real };

// Stops a scheduled callback or routine. Reads as not running once it finished or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(Scheduler* scheduler, uint32_t index, uint32_t generation)
        : scheduler_(scheduler), index_(index), generation_(generation) {}
    void Stop();
    bool running() const;
    explicit operator bool() const { return running(); }

private:
    Scheduler* scheduler_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// What a suspended routine waits for before its next step.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds, Until, Frames } kind = Kind::NextFrame;
    TimeKind clock = TimeKind::Scaled;
    double seconds = 0;
    int frames = 0;
    InlineFunction<bool()> until;
};

// A stepwise routine written as a C++20 coroutine: `co_await WaitSeconds(1.5);`,
// `co_await NextFrame();`, `co_await WaitUntil([&]{ return done; });`. Started through
// Scheduler::Start or Component::StartRoutine; destroying the scheduler entry destroys the frame.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        bool waiting = false;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        // Frames come from the engine's pool: a routine started in play allocates nothing.
        static void* operator new(size_t size) { return SmallObjectPool().allocate(size, alignof(std::max_align_t)); }
        static void operator delete(void* frame, size_t size) {
            SmallObjectPool().deallocate(frame, size, alignof(std::max_align_t));
        }
    };

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool done() const { return !handle_ || handle_.done(); }
    // Runs to the next wait; returns false once finished. Rethrows what the body threw.
    bool Resume() {
        if (done()) return false;
        handle_.promise().waiting = false;
        handle_.resume();
        if (auto e = handle_.promise().error) std::rethrow_exception(e);
        return !handle_.done();
    }
    RoutineWait& wait() { return handle_.promise().wait; }

private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
        h.promise().wait = std::move(wait);
        h.promise().waiting = true;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter NextFrame() { return {RoutineWait{}}; }
inline detail::WaitAwaiter WaitFrames(int frames) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Frames;
    w.frames = frames;
    return {std::move(w)};
}
inline detail::WaitAwaiter WaitSeconds(double seconds, TimeKind clock = TimeKind::Scaled) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Seconds;
    w.clock = clock;
    w.seconds = seconds;
    return {std::move(w)};
}
inline detail::WaitAwaiter WaitRealSeconds(double seconds) { return WaitSeconds(seconds, TimeKind::Real); }
inline detail::WaitAwaiter WaitUntil(InlineFunction<bool()> condition) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    w.until = std::move(condition);
    return {std::move(w)};
}

}  // namespace qv
