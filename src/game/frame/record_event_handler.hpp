#pragma once
#include <array>
#include <functional>

#include "game/frame/callback_list.hpp"
#include "game/frame/record_event.hpp"

namespace qv {

// Applies a statistics event that passed the bus's filter to the lifetime records. The records
// register the effect of each kind; kinds that have no effect are reported and dropped.
class RecordEventHandler {
public:
    using Effect = std::function<void(const RecordEvent&)>;

    static RecordEventHandler insance;

    // Throws std::out_of_range for a value that names no kind.
    [[nodiscard]] Subscription AddEffect(RecordEventType type, Effect effect);
    void HandleRecordEvent(const RecordEvent& e);

    // collect, enegy_enegy_absorb and values outside the table change no record.
    static bool HasEffect(RecordEventType type);

private:
    std::array<CallbackList<const RecordEvent&>, EnumMembers<RecordEventType>::list.size()> effects_;
};

}  // namespace qv
