/*
 * Runs delayed, repeating and coroutine work from one table of reusable slots that Tick walks.
 * After, NextFrame, Every and Start fill a slot through Allocate and hand back its index with a
 * generation; Release empties the slot and raises the generation, so an old handle no longer
 * matches. Tick drops work whose owner is gone, asks Ready whether the rest is due, and moves a
 * payload out of its slot before running it. The work it runs may grow the table, so entries are
 * looked up again by index afterwards.
 */
#include "engine/core/scheduler.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace qv {

void RoutineHandle::Stop() {
    if (scheduler_) scheduler_->Stop(index_, generation_);
}
bool RoutineHandle::running() const { return scheduler_ && scheduler_->Running(index_, generation_); }

double Scheduler::Now(TimeKind clock) const { return clock == TimeKind::Scaled ? time_.time : time_.unscaledTime; }

uint32_t Scheduler::Allocate() {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = uint32_t(entries_.size());
        entries_.emplace_back();
    }
    // Tick skips entries stamped with its own number, so work added during tick 8 first counts in
    // tick 9, even when it lands in a slot the loop has yet to reach.
    entries_[index].createdTick = tick_;
    ++active_;
    return index;
}

void Scheduler::Release(uint32_t index) {
    Entry& e = entries_[index];
    if (e.kind == Kind::Free) return;
    const uint32_t generation = e.generation + 1;
    // Moving the payload out first keeps a callback that stops itself from being destroyed mid-call.
    auto fn = std::move(e.fn);
    auto routine = std::move(e.routine);
    // An owned entry was counted once in SetOwner; the count must drop before the reset below
    // clears the owner.
    if (e.hasOwner) --ownedAt_[e.owner.Id().index];
    e = Entry();
    e.generation = generation;
    free_.push_back(index);
    --active_;
}

RoutineHandle Scheduler::After(double seconds, Callback fn, TimeKind clock, ObjectRef owner) {
    const uint32_t i = Allocate();
    Entry& e = entries_[i];
    e.kind = Kind::Once;
    e.clock = clock;
    e.due = Now(clock) + seconds;
    e.fn = std::move(fn);
    SetOwner(e, owner);
    return HandleOf(i);
}

RoutineHandle Scheduler::NextFrame(Callback fn, ObjectRef owner) {
    const uint32_t i = Allocate();
    Entry& e = entries_[i];
    e.kind = Kind::Once;
    e.framesLeft = 1;
    e.due = -1;
    e.fn = std::move(fn);
    SetOwner(e, owner);
    return HandleOf(i);
}

RoutineHandle Scheduler::Every(double period, Callback fn, TimeKind clock, ObjectRef owner) {
    const uint32_t i = Allocate();
    Entry& e = entries_[i];
    e.kind = Kind::Every;
    e.clock = clock;
    e.period = period;
    e.due = Now(clock) + period;
    e.fn = std::move(fn);
    SetOwner(e, owner);
    return HandleOf(i);
}

RoutineHandle Scheduler::Start(Routine routine, ObjectRef owner, bool endWhenOwnerInactive) {
    // An empty or finished routine takes no slot, and the handle returned reads as not running.
    if (routine.done()) return {};
    const uint32_t i = Allocate();
    {
        Entry& e = entries_[i];
        e.kind = Kind::Coroutine;
        SetOwner(e, owner);
        e.endWhenOwnerInactive = endWhenOwnerInactive;
        e.routine = std::move(routine);
    }
    // Kept from before the first step: if the routine stops itself and the slot is reused, the new
    // occupant has another generation and is left alone.
    const uint32_t generation = entries_[i].generation;
    // The routine's first step runs now, as a started routine should; what it throws goes to the
    // caller, and no half-started entry is left behind.
    Routine running = std::move(entries_[i].routine);
    bool alive = false;
    try {
        alive = running.Resume();
    } catch (...) {
        if (Running(i, generation)) Release(i);
        throw;
    }
    if (!Running(i, generation)) return {};  // it stopped itself
    if (!alive) {
        Release(i);
        return {};
    }
    entries_[i].routine = std::move(running);
    Arm(entries_[i]);
    return RoutineHandle(this, i, generation);
}

void Scheduler::Stop(uint32_t index, uint32_t generation) {
    if (Running(index, generation)) Release(index);
}

bool Scheduler::Running(uint32_t index, uint32_t generation) const {
    return index < entries_.size() && entries_[index].generation == generation &&
           entries_[index].kind != Kind::Free;
}

void Scheduler::SetOwner(Entry& e, ObjectRef owner) {
    e.owner = owner;
    e.hasOwner = bool(owner);
    if (!e.hasOwner) return;
    const uint32_t slot = owner.Id().index;
    if (slot >= ownedAt_.size()) ownedAt_.resize(size_t(slot) + 1, 0);
    ++ownedAt_[slot];
}

void Scheduler::StopOwnedBy(ObjectId owner, bool onlyInactiveBound) {
    // Most objects own nothing: switching a pooled wisp off looks at each of its parts.
    if (owner.index >= ownedAt_.size() || ownedAt_[owner.index] == 0) return;
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        // The count above is per slot, whatever the generation, so the full id is compared here to
        // spare work bound to another object that used the same slot.
        if (e.kind == Kind::Free || !e.hasOwner || e.owner.Id() != owner) continue;
        if (onlyInactiveBound && !e.endWhenOwnerInactive) continue;
        Release(i);
    }
}

void Scheduler::StopAll() {
    for (uint32_t i = 0; i < entries_.size(); ++i) Release(i);
}

bool Scheduler::OwnerGone(const Entry& e) const {
    if (!e.hasOwner) return false;
    GameObject* o = e.owner.Get();
    if (!o) return true;
    return e.endWhenOwnerInactive && !o->activeInHierarchy();
}

bool Scheduler::Arm(Entry& e) {
    RoutineWait& w = e.routine.wait();
    switch (w.kind) {
        case RoutineWait::Kind::Seconds:
            e.clock = w.clock;
            // The wait counts from now, not from the previous due time: a routine due at 1.0 but
            // resumed at 1.05 that waits 1 second again is due at 2.05.
            e.due = Now(w.clock) + w.seconds;
            break;
        case RoutineWait::Kind::NextFrame:
            e.framesLeft = 1;
            break;
        case RoutineWait::Kind::Frames:
            // Zero and negative counts still wait one frame.
            e.framesLeft = w.frames < 1 ? 1 : w.frames;
            break;
        case RoutineWait::Kind::Until:
            break;
    }
    return true;
}

// Clocks are sums of frame times: a wait of exactly ten 0.1 s frames must not miss by a rounding.
bool Scheduler::Due(const Entry& e) const { return Now(e.clock) + 1e-9 >= e.due; }

template <class F>
bool Scheduler::Guarded(F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        if (onError_) onError_(e);
        return false;
    }
}

// Counts frames down as a side effect, so Tick must ask at most once per entry in a frame. A wait
// of 3 frames goes 2, 1, 0 and is ready on the third.
bool Scheduler::Ready(Entry& e) const {
    if (e.kind == Kind::Coroutine) {
        RoutineWait& w = e.routine.wait();
        switch (w.kind) {
            case RoutineWait::Kind::Seconds: return Due(e);
            case RoutineWait::Kind::NextFrame:
            case RoutineWait::Kind::Frames: return --e.framesLeft <= 0;
            case RoutineWait::Kind::Until: return !w.until || w.until();
        }
        return true;
    }
    if (e.framesLeft > 0) return --e.framesLeft <= 0;
    return Due(e);
}

void Scheduler::Tick() {
    ++tick_;
    // Slots appended by callbacks lie past this count and wait for the next tick.
    const size_t count = entries_.size();
    for (uint32_t i = 0; i < count; ++i) {
        if (entries_[i].kind == Kind::Free || entries_[i].createdTick == tick_) continue;
        if (OwnerGone(entries_[i])) {
            Release(i);
            continue;
        }
        if (!Ready(entries_[i])) continue;
        const uint32_t generation = entries_[i].generation;
        switch (entries_[i].kind) {
            case Kind::Once: {
                auto fn = std::move(entries_[i].fn);
                // Released before the call, so inside the callback its own handle already reads as
                // not running and the slot can be reused.
                Release(i);
                Guarded(fn);
                break;
            }
            case Kind::Every: {
                entries_[i].due += entries_[i].period;
                // Running late by less than a period keeps the rhythm: period 1, due 5, run at 5.2
                // gives 6. Run at 7.5, the next due time 6 has already passed, so it becomes 8.5
                // and the missed calls are not made up.
                if (entries_[i].due <= Now(entries_[i].clock)) entries_[i].due = Now(entries_[i].clock) + entries_[i].period;
                // The callback may stop this entry or add others (which can reallocate entries_).
                auto fn = std::move(entries_[i].fn);
                Guarded(fn);
                if (Running(i, generation)) entries_[i].fn = std::move(fn);
                break;
            }
            case Kind::Coroutine: {
                // The frame is held here while it runs, so a Stop from inside just frees the slot
                // and the coroutine is not destroyed in mid-step.
                Routine running = std::move(entries_[i].routine);
                bool alive = false;
                const bool ok = Guarded([&] { alive = running.Resume(); });
                if (!Running(i, generation)) break;  // stopped from inside; `running` dies here
                if (!ok) {
                    Release(i);
                    break;
                }
                if (!alive) {
                    Release(i);
                    break;
                }
                entries_[i].routine = std::move(running);
                Arm(entries_[i]);
                break;
            }
            case Kind::Free: break;
        }
    }
}

}  // namespace qv
