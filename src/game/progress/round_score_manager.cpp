/*
 * Turns score events into the round's total, a multiplier and energy for the bird. Each event
 * first adjusts the multiplier by comparing its type with the last two, then adds the multiplied
 * points. Update drops the multiplier and that history once no points have come for scoreHeatTime,
 * while the total stays until init.
 */
#include "game/progress/round_score_manager.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/math/saturating.hpp"
#include "game/flight/enegy_controller.hpp"
#include "game/flight/health_signals.hpp"
#include "game/frame/event_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/progress/total_show_ui_show_area.hpp"

namespace qv {

namespace {
constexpr float kEnegyPerPoint = 0.01f;
}

void RoundScoreManager::AwakeInit() {
    scores_ = EventManager::AddScoreListener([this](int points, ScoreEventType type) { GainScore(points, type); });
    // A hit ends the combo on screen and the multiplier; the score reached stays.
    injured_ = HealthSignals::injured.Add([this] {
        if (IScoreList* list = scoreList ? scoreList() : nullptr) list->Clean();
        ClearMulti();
    });
}

void RoundScoreManager::init() {
    totalScore = 0;
    best_contiScore = 0;
    // Clears the multiplier and event history too, so a new round does not start on the heat of
    // the previous one.
    CoolDown();
}

void RoundScoreManager::CoolDown() {
    lastTimeScore = 0;
    scoreMulti = minMulti;
    Last2EventList.clear();
}

bool RoundScoreManager::ScoreCooled() const { return Time::Get().time - lastTimeScore > scoreHeatTime; }

void RoundScoreManager::Update() {
    // This repeats on each cooled frame, which changes nothing further because CoolDown just
    // writes the same resting values.
    if (ScoreCooled()) CoolDown();
}

void RoundScoreManager::GainScore(int scoreValue, ScoreEventType type) {
    // Events without points end here, so they neither keep the multiplier warm nor enter the type
    // history.
    if (scoreValue <= 0) return;
    if (TotalShowUIShowArea* total = TotalShowUIShowArea::Instance()) total->Change();
    // Must precede the sum below, so that an event is paid at the multiplier it has just produced.
    MultiProcess(type);
    lastTimeScore = float(Time::Get().time);
    totalScore = SaturatingAdd(totalScore, scoreValue * scoreMulti);
    if (IScoreList* list = scoreList ? scoreList() : nullptr) list->AddScore(scoreValue, scoreMulti);
    // Energy follows the multiplied points: 50 points at multiplier 2 add 1.0.
    if (GameObject* bird = GameUtil::GetPlayer()) {
        if (auto* enegy = bird->GetComponent<EnegyController>())
            enegy->addDot(float(scoreValue * scoreMulti) * kEnegyPerPoint);
    }
}

void RoundScoreManager::MultiProcess(ScoreEventType type) {
    // The first two events just fill the history. From minMulti, types A, B, C, B leave the
    // multiplier, leave it, raise it by one, then lower it again because B is still among the last
    // two.
    if (Last2EventList.size() == 2) {
        const bool repeat = std::find(Last2EventList.begin(), Last2EventList.end(), type) != Last2EventList.end();
        scoreMulti += repeat ? -1 : 1;
    }
    scoreMulti = std::clamp(scoreMulti, minMulti, maxMulti);
    // The newest type goes in front, so the resize drops the oldest.
    Last2EventList.insert(Last2EventList.begin(), type);
    if (Last2EventList.size() > 2) Last2EventList.resize(2);
}

void RoundScoreManager::UpdateRoundBestScore(int comboScore) {
    best_contiScore = std::max(best_contiScore, comboScore);
}

}  // namespace qv
