#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace qv {

// The fields of one script debug event: each is checked against its range, and a wrong one is
// reported under the event's name ("pylon: \"light\" must be a whole number from 0 to 4"), so the
// handler can refuse the event and change nothing.
class DebugEventFields {
public:
    DebugEventFields(const char* event, const std::string& json) : event_(event), e_(nlohmann::json::parse(json)) {}

    bool Has(const char* key) const { return e_.contains(key); }
    // A whole number in [low, high]; fallback when the key is absent or wrong.
    int Whole(const char* key, int low, int high, int fallback);
    // A whole number in [low, high]; nothing when the key is absent or wrong.
    std::optional<int> WholeIfGiven(const char* key, int low, int high);
    float Number(const char* key, float fallback);
    void Report(const std::string& what);
    bool bad() const { return bad_; }

private:
    const char* event_;
    nlohmann::json e_;
    bool bad_ = false;
};

}  // namespace qv
