#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/inline_function.hpp"
#include "engine/core/routine.hpp"

namespace qv {

struct Time;

// One runner for every delayed, next-frame, periodic and stepwise piece of work. Work bound to an
// owner object ends when that object is destroyed (and, where asked, when it is deactivated);
// work without an owner lives until it finishes or is stopped, across scene loads.
class Scheduler {
public:
    // Scheduled work is held inline, so scheduling it allocates nothing.
    using Callback = InlineFunction<void()>;

    explicit Scheduler(const Time& time) : time_(time) {}
    // Receives what scheduled work throws; the work that threw is dropped (a repeating callback
    // keeps its period) and the rest runs on.
    void SetErrorHandler(std::function<void(const std::exception&)> handler) { onError_ = std::move(handler); }
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineHandle After(double seconds, Callback fn, TimeKind clock = TimeKind::Scaled,
                        ObjectRef owner = {});
    RoutineHandle NextFrame(Callback fn, ObjectRef owner = {});
    // Calls fn every period seconds, the first time one period from now.
    RoutineHandle Every(double period, Callback fn, TimeKind clock = TimeKind::Scaled,
                        ObjectRef owner = {});
    // Runs the routine's first step now, the rest as its waits come due.
    RoutineHandle Start(Routine routine, ObjectRef owner = {}, bool endWhenOwnerInactive = false);

    void Stop(uint32_t index, uint32_t generation);
    bool Running(uint32_t index, uint32_t generation) const;
    // Ends everything owned by the object; with onlyInactiveBound just what asked to end on deactivation.
    void StopOwnedBy(ObjectId owner, bool onlyInactiveBound = false);
    void StopAll();

    // Runs what is due; called once a frame after the frame calls.
    void Tick();
    size_t ActiveCount() const { return active_; }

private:
    enum class Kind : uint8_t { Free, Once, Every, Coroutine };
    struct Entry {
        uint32_t generation = 1;
        Kind kind = Kind::Free;
        TimeKind clock = TimeKind::Scaled;
        bool hasOwner = false;
        bool endWhenOwnerInactive = false;
        uint64_t createdTick = 0;
        double due = 0;
        double period = 0;
        int framesLeft = 0;
        ObjectRef owner;
        Callback fn;
        Routine routine;
    };

    double Now(TimeKind clock) const;
    uint32_t Allocate();
    void Release(uint32_t index);
    bool OwnerGone(const Entry& e) const;
    // Sets the due time from the routine's current wait; false if it finished.
    bool Arm(Entry& e);
    bool Ready(Entry& e) const;
    bool Due(const Entry& e) const;
    // Runs f; reports what it throws and returns false then.
    template <class F>
    bool Guarded(F&& f);
    RoutineHandle HandleOf(uint32_t index) { return RoutineHandle(this, index, entries_[index].generation); }

    const Time& time_;
    std::function<void(const std::exception&)> onError_;
    void SetOwner(Entry& e, ObjectRef owner);

    std::vector<Entry> entries_;
    std::vector<uint32_t> ownedAt_;  // live entries owned by the object in each object slot
    std::vector<uint32_t> free_;
    uint64_t tick_ = 0;
    size_t active_ = 0;
};

}  // namespace qv
