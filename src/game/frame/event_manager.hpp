#pragma once
#include <functional>

#include "game/frame/callback_list.hpp"
#include "game/frame/play_event.hpp"
#include "game/frame/record_event.hpp"
#include "game/frame/score_event.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// The play-event bus. Raisers build an event and send it; it is handled at once. Statistics and
// scoring count only while Journey is being played and near the bird; the missions hear every
// statistics event. Consumers register here (the records with RecordEventHandler::insance).
class EventManager : public MonoSingletion<EventManager> {
public:
    using MissionListener = std::function<void(RecordEventType type, int count)>;
    using ScoreListener = std::function<void(int points, ScoreEventType type)>;

    void SendEvent(const IEvent& e);

    void HandleRecordEvent(const IEvent& e);
    void HandleTaskEvent(const IEvent& e);
    void HandleScoreEvent(const IEvent& e);
    void HandleOtherEvent(const IEvent& e);

    [[nodiscard]] static Subscription AddMissionListener(MissionListener listener);
    [[nodiscard]] static Subscription AddScoreListener(ScoreListener listener);

private:
    static CallbackList<RecordEventType, int>& missionListeners();
    static CallbackList<int, ScoreEventType>& scoreListeners();
};

}  // namespace qv
