/*
 * Reads checked values out of one event's JSON. A failed check ends in Report, which logs it and
 * sets a flag that stays set, so a handler can read several fields and test bad() once.
 */
#include "app/debug_event_fields.hpp"

#include "engine/core/log.hpp"

namespace qv {

std::optional<int> DebugEventFields::WholeIfGiven(const char* key, int low, int high) {
    // Absence is not reported and leaves bad() as it was.
    if (!e_.contains(key)) return std::nullopt;
    if (!e_[key].is_number_integer() || e_[key].get<int>() < low || e_[key].get<int>() > high) {
        Report(std::string("\"") + key + "\" must be a whole number from " + std::to_string(low) + " to " +
               std::to_string(high));
        return std::nullopt;
    }
    return e_[key].get<int>();
}

int DebugEventFields::Whole(const char* key, int low, int high, int fallback) {
    // The fallback is not range-checked, so 0 can mark "not given" for a range from 1.
    return WholeIfGiven(key, low, high).value_or(fallback);
}

float DebugEventFields::Number(const char* key, float fallback) {
    if (!e_.contains(key)) return fallback;
    if (!e_[key].is_number()) {
        Report(std::string("\"") + key + "\" must be a number");
        return fallback;
    }
    return e_[key].get<float>();
}

void DebugEventFields::Report(const std::string& what) {
    Log::Warning(std::string(event_) + ": " + what);
    bad_ = true;
}

}  // namespace qv
