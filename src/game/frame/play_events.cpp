/*
 * Builds record events, filling in the player's current position when the caller gives none, and
 * maps each kind of score event to its points.
 */
#include "game/frame/game_util.hpp"
#include "game/frame/record_event.hpp"
#include "game/frame/score_event.hpp"

namespace qv {

// The position is read once, at construction, so the event keeps the place where it happened even
// if the player moves before it is handled.
RecordEvent::RecordEvent(RecordEventType type) : _recordEventType(type), pos(GameUtil::GetPlayerPos()) {}

RecordEvent::RecordEvent(RecordEventType type, std::string uniqName)
    : _recordEventType(type), pos(GameUtil::GetPlayerPos()), uniq_name(std::move(uniqName)) {}

RecordEvent::RecordEvent(RecordEventType type, int32_t degree)
    : _recordEventType(type), degree(degree), pos(GameUtil::GetPlayerPos()) {}

// The caller's position is taken as it is, without asking for the player's.
RecordEvent::RecordEvent(RecordEventType type, const glm::vec3& pos) : _recordEventType(type), pos(pos) {}

std::string RecordEvent::ToString() const { return "RecordEvent--" + EnumUtil::GetEnumName(_recordEventType); }

int ScoreEvent::Points(ScoreEventType type) {
    switch (type) {
        case ScoreEventType::close: return 1;
        case ScoreEventType::near_destory: return 5;
        case ScoreEventType::skill_dash: return 2;
        case ScoreEventType::skill_pop: return 2;
        case ScoreEventType::pop_destroy: return 10;
        case ScoreEventType::wave_trigger: return 0;
        case ScoreEventType::catch_it: return 20;
        case ScoreEventType::enlight_it: return 1;
        case ScoreEventType::not_validate: return 0;
    }
    // Reached only by a value that matches no case, such as one cast from an integer.
    return 0;
}

}  // namespace qv
