/*
 * Defines the kinds of statistics event, their name table and the event that carries one. The
 * kind's number matters beyond this file: RecordEventHandler uses it as an array index and takes
 * the array's length from the table. An event fixes its kind, position and name when built; only
 * the degree can change later.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "game/frame/enum_util.hpp"
#include "game/frame/play_event.hpp"

namespace qv {

// What happened, for the lifetime records and the missions.
enum class RecordEventType : int32_t {
    // Values must stay contiguous from 0, because each is used directly as an index into the
    // handler's effects.
    enemy_destroy = 0,
    enemy_vanish = 1,
    pop_used = 2,
    dash_used = 3,
    injured = 4,
    boost_get = 5,
    collect = 6,
    enegy_enegy_absorb = 7,
    enlight_pylon = 8,
    find_company = 9,
    wake_white_elf = 10,
    light_ball = 11,
    Constellation = 12,
    // The highest value, 13, fits the table's 14 entries. A new kind needs a value, a table entry
    // and a larger array size together.
    GemGuard = 13,
};

template <>
struct EnumMembers<RecordEventType> {
    using T = RecordEventType;
    // Its size is also the bound for valid kinds: value 14 would be rejected by the handler.
    static constexpr std::array<EnumMember<T>, 14> list{{
        {T::enemy_destroy, "enemy_destroy", "Destroy"},
        {T::enemy_vanish, "enemy_vanish", "Vanish"},
        {T::pop_used, "pop_used", "pop"},
        {T::dash_used, "dash_used", "Dash"},
        {T::injured, "injured", "injure"},
        {T::boost_get, "boost_get", "absorb"},
        {T::collect, "collect", "collect"},
        {T::enegy_enegy_absorb, "enegy_enegy_absorb", "enegy_enegy_absorb"},
        {T::enlight_pylon, "enlight_pylon", "enlight_pylon"},
        {T::find_company, "find_company", "find_company"},
        {T::wake_white_elf, "wake_white_elf", "wake_white_elf"},
        {T::light_ball, "light_ball", "light_ball"},
        {T::Constellation, "Constellation", "Constellation"},
        {T::GemGuard, "GemGuard", "GemGuard"},
    }};
};

// A statistics event. Built without a position it stands where the bird is at that moment.
class RecordEvent : public IEvent {
public:
    // The largest distance from the bird at which a statistics event counts.
    static inline int32_t validate_radius = 100;

    explicit RecordEvent(RecordEventType type);
    RecordEvent(RecordEventType type, std::string uniqName);
    // An integer second argument sets the degree, while a string sets the unique name and leaves
    // the degree at 0.
    RecordEvent(RecordEventType type, int32_t degree);
    RecordEvent(RecordEventType type, const glm::vec3& pos);

    EventType GetType() const override { return EventType::RecordEvent; }
    std::string ToString() const override;

    // Returns the record kind, in spite of the name; ScoreEventType is a separate enum.
    RecordEventType getScoreEventType() const { return _recordEventType; }
    int32_t GetDegree() const { return degree; }
    void SetDegree(int32_t value) { degree = value; }
    const std::string& GetUniqName() const { return uniq_name; }
    glm::vec3 GetPos() const { return pos; }

private:
    RecordEventType _recordEventType;
    int32_t degree = 0;
    glm::vec3 pos;
    // Empty unless the constructor taking a name was used.
    std::string uniq_name;
};

}  // namespace qv
