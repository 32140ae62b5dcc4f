#pragma once
#include <cstdint>
#include <string>

namespace qv {

enum class EventType : int32_t { RecordEvent = 0, other = 1, ScoreEvent = 2 };

// A thing that happened in play, reported to the event manager and dropped once handled.
class IEvent {
public:
    virtual ~IEvent() = default;
    virtual EventType GetType() const = 0;
    virtual std::string ToString() const = 0;
};

}  // namespace qv
