/*
 * Routes each record event to the callbacks registered for its kind, using the kind's number as
 * the array index.
 */
#include "game/frame/record_event_handler.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"

namespace qv {

RecordEventHandler RecordEventHandler::insance;

Subscription RecordEventHandler::AddEffect(RecordEventType type, Effect effect) {
    // A negative kind becomes a huge unsigned number, so the single upper-bound check rejects it
    // as well.
    const auto index = size_t(type);
    if (index >= effects_.size()) throw std::out_of_range("no record event kind " + std::to_string(index));
    return effects_[index].Add(std::move(effect));
}

bool RecordEventHandler::HasEffect(RecordEventType type) {
    const auto index = size_t(type);
    return index < EnumMembers<RecordEventType>::list.size() && type != RecordEventType::collect &&
           type != RecordEventType::enegy_enegy_absorb;
}

void RecordEventHandler::HandleRecordEvent(const RecordEvent& e) {
    const RecordEventType type = e.getScoreEventType();
    // This test has to come before the indexing below, since it also turns away values outside the
    // table.
    if (!HasEffect(type)) {
        Log::Info("Not support" + EnumUtil::GetEnumName(type));
        return;
    }
    effects_[size_t(type)].Invoke(e);
}

}  // namespace qv
