#pragma once
#include <array>
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "game/frame/enum_util.hpp"
#include "game/frame/play_event.hpp"

namespace qv {

// What was done, for the round score.
enum class ScoreEventType : int32_t {
    not_validate = 0,
    close = 1,
    near_destory = 2,
    skill_dash = 3,
    skill_pop = 4,
    pop_destroy = 5,
    wave_trigger = 6,
    catch_it = 7,
    enlight_it = 8,
};

template <>
struct EnumMembers<ScoreEventType> {
    using T = ScoreEventType;
    static constexpr std::array<EnumMember<T>, 9> list{{
        {T::not_validate, "not_validate"},
        {T::close, "close"},
        {T::near_destory, "near_destory"},
        {T::skill_dash, "skill_dash"},
        {T::skill_pop, "skill_pop"},
        {T::pop_destroy, "pop_destroy"},
        {T::wave_trigger, "wave_trigger"},
        {T::catch_it, "catch_it"},
        {T::enlight_it, "enlight_it"},
    }};
};

// A scoring event at the place where it was done.
class ScoreEvent : public IEvent {
public:
    // The largest distance from the bird at which a scoring event counts.
    static constexpr int32_t validate_radius = 50;

    ScoreEvent(ScoreEventType type, const glm::vec3& pos) : _scoreEventType(type), pos(pos) {}

    EventType GetType() const override { return EventType::ScoreEvent; }
    std::string ToString() const override { return "ScoreEvent--" + EnumUtil::GetEnumName(_scoreEventType); }

    ScoreEventType getScoreEventType() const { return _scoreEventType; }
    glm::vec3 GetPos() const { return pos; }

    // The points a scoring event of this kind is worth; 0 for kinds that score nothing.
    static int Points(ScoreEventType type);

private:
    ScoreEventType _scoreEventType;
    glm::vec3 pos;
};

}  // namespace qv
