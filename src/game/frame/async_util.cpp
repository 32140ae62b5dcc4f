#include "game/frame/async_util.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/small_object_pool.hpp"

namespace qv {

namespace {

Scheduler& Runner() { return Engine::Current().scheduler(); }

// The task is shared by the one-frame starts, which may still be pending when the schedule ends.
// It sits in the small-object pool, as the routine frames do: a schedule started in play allocates
// nothing.
Routine Schedule(double first, double period, std::shared_ptr<AsyncUtil::Task> task,
                 std::weak_ptr<std::vector<RoutineHandle>> list, bool listed) {
    co_await WaitSeconds(first);
    for (;;) {
        RoutineHandle start = AsyncUtil::Asyn([task] { (*task)(); });
        if (listed) {
            auto handles = list.lock();
            if (!handles) co_return;  // nobody can stop it any more: end it here
            std::erase_if(*handles, [](const RoutineHandle& h) { return !h.running(); });
            handles->push_back(start);
        }
        co_await WaitSeconds(period);
    }
}

}  // namespace

void RoutineList::Add(RoutineHandle handle) {
    std::erase_if(*handles_, [](const RoutineHandle& h) { return !h.running(); });
    handles_->push_back(handle);
}

void RoutineList::StopAll() {
    auto handles = std::move(*handles_);
    handles_->clear();
    for (RoutineHandle& h : handles) h.Stop();
}

RoutineHandle AsyncUtil::Delay(double seconds, Task task) { return Runner().After(seconds, std::move(task)); }

RoutineHandle AsyncUtil::Delay(double seconds, TaskParamOneWithBool task, bool b) {
    return Runner().After(seconds, [task = std::move(task), b] {
        task(b);
        Log::Info("do task");
    });
}

RoutineHandle AsyncUtil::Asyn(Task task) { return Runner().NextFrame(std::move(task)); }

RoutineHandle AsyncUtil::Asyn(TaskParamOne task, std::string p1) {
    return Runner().NextFrame([task = std::move(task), p1 = std::move(p1)] { task(p1); });
}

RoutineHandle AsyncUtil::ScheduleDo(double first, double period, Task task) {
    return Runner().Start(Schedule(first, period, MakePooled<Task>(std::move(task)), {}, false));
}

RoutineHandle AsyncUtil::ScheduleDoWithRef(double first, double period, Task task, RoutineList list) {
    RoutineHandle schedule = Runner().Start(Schedule(first, period, MakePooled<Task>(std::move(task)), list.handles_, true));
    list.Add(schedule);
    return schedule;
}

}  // namespace qv
