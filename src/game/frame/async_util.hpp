#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/core/scheduler.hpp"

namespace qv {

// Handles of routines started together, stopped together with AsyncUtil::StopList. Copies share
// one list, and a schedule that appends to a list stops itself once every copy is gone.
class RoutineList {
public:
    void Add(RoutineHandle handle);
    // Room for count handles, for a list that holds that many at once in play.
    void Reserve(size_t count) { handles_->reserve(count); }
    void StopAll();
    // Handles of routines still running (finished ones are dropped as new ones are added).
    size_t size() const { return handles_->size(); }

private:
    friend class AsyncUtil;
    std::shared_ptr<std::vector<RoutineHandle>> handles_ = std::make_shared<std::vector<RoutineHandle>>();
};

// The routine runner: delayed, next-frame and periodic steps on the engine's scheduler. None is
// bound to an object, so a routine started here outlives the scene that started it. Waits are
// in scaled game time and stand still while the game is paused.
class AsyncUtil {
public:
    // Held inline: starting a task in a frame allocates nothing.
    using Task = Scheduler::Callback;
    using TaskParamOne = std::function<void(const std::string&)>;
    using TaskParamOneWithBool = std::function<void(bool)>;

    static RoutineHandle Delay(double seconds, Task task);
    // As Delay, and notes in the log that the task ran.
    static RoutineHandle Delay(double seconds, TaskParamOneWithBool task, bool b);
    static RoutineHandle Asyn(Task task);
    static RoutineHandle Asyn(TaskParamOne task, std::string p1);
    // After `delay` seconds, task(arg) (a grid coordinate, for the spawn grid).
    template <class Arg>
    static RoutineHandle Asyn(std::function<void(Arg)> task, Arg arg, double delay) {
        return Delay(delay, [task = std::move(task), arg = std::move(arg)] { task(arg); });
    }
    // After `first` seconds, then every `period` seconds: the task one frame later.
    static RoutineHandle ScheduleDo(double first, double period, Task task);
    // As ScheduleDo; the schedule and each of its one-frame starts go into `list`.
    static RoutineHandle ScheduleDoWithRef(double first, double period, Task task, RoutineList list);

    static void Stop(RoutineHandle handle) { handle.Stop(); }
    static void StopList(RoutineList& list) { list.StopAll(); }
};

}  // namespace qv
