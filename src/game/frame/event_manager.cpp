/*
 * Routes each sent event by its type, within the call, to the records, the mission listeners or
 * the score listeners. A statistics event goes to the records first, behind the playing and
 * distance checks, and then to the missions without them. Score events pass the same two checks
 * before their points are looked up and announced.
 */
#include "game/frame/event_manager.hpp"

#include "engine/core/log.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/record_event_handler.hpp"

namespace qv {

namespace {

bool Playing() {
    // Without a registered manager nothing counts as playing.
    const GameManager* manager = GameManager::instance();
    return manager && manager->IsPlaying();
}

// Exactly at the radius still counts; compared squared so that the edge is exact.
bool NearBird(const glm::vec3& pos, double radius) {
    // With no bird found this is the origin, and the distance is then measured from there.
    const glm::vec3 bird = GameUtil::GetPlayerPos();
    const double dx = double(pos.x) - bird.x;
    const double dy = double(pos.y) - bird.y;
    const double dz = double(pos.z) - bird.z;
    // An offset of (3, 4, 0) with a radius of 5 gives 25 <= 25 and passes.
    return dx * dx + dy * dy + dz * dz <= radius * radius;
}

}  // namespace

CallbackList<RecordEventType, int>& EventManager::missionListeners() {
    // Being function-local, the list is ready for listeners that subscribe before any event
    // manager exists.
    static CallbackList<RecordEventType, int> list;
    return list;
}

CallbackList<int, ScoreEventType>& EventManager::scoreListeners() {
    static CallbackList<int, ScoreEventType> list;
    return list;
}

Subscription EventManager::AddMissionListener(MissionListener listener) {
    return missionListeners().Add(std::move(listener));
}

Subscription EventManager::AddScoreListener(ScoreListener listener) { return scoreListeners().Add(std::move(listener)); }

void EventManager::SendEvent(const IEvent& e) {
    switch (e.GetType()) {
        case EventType::RecordEvent:
            HandleRecordEvent(e);
            HandleTaskEvent(e);
            return;
        case EventType::other: HandleOtherEvent(e); return;
        case EventType::ScoreEvent: HandleScoreEvent(e); return;
    }
    // Reached only by a type value outside the cases above, since each of them returns.
    Log::Error("Type Wrong");
}

void EventManager::HandleRecordEvent(const IEvent& e) {
    const auto* record = dynamic_cast<const RecordEvent*>(&e);
    // The cast gives null when the event's type tag and its class disagree, and the event is then
    // dropped.
    if (!record || !Playing() || !NearBird(record->GetPos(), RecordEvent::validate_radius)) return;
    RecordEventHandler::insance.HandleRecordEvent(*record);
}

void EventManager::HandleTaskEvent(const IEvent& e) {
    if (const auto* record = dynamic_cast<const RecordEvent*>(&e)) missionListeners().Invoke(record->getScoreEventType(), 1);
}

void EventManager::HandleScoreEvent(const IEvent& e) {
    const auto* score = dynamic_cast<const ScoreEvent*>(&e);
    if (!score || !Playing() || !NearBird(score->GetPos(), ScoreEvent::validate_radius)) return;
    const ScoreEventType type = score->getScoreEventType();
    // Returning here means this type neither scores nor reaches a listener.
    if (type == ScoreEventType::not_validate) return;
    scoreListeners().Invoke(ScoreEvent::Points(type), type);
}

void EventManager::HandleOtherEvent(const IEvent&) {}

}  // namespace qv
