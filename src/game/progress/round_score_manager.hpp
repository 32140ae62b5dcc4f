#pragma once
#include <vector>

#include "game/frame/callback_list.hpp"
#include "game/frame/score_event.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// Where the round's scored points are listed on screen. The display registers how to find it, so
// the score never depends on the interface.
class IScoreList {
public:
    virtual ~IScoreList() = default;
    virtual void AddScore(int score, int multi) = 0;
    virtual void Clean() = 0;
};

// The round's score. Points are multiplied by a multiplier that rewards variety: it climbs for a
// kind unlike the last two, sinks for a repeat, stays within 1..5 and drops back to 1 after five
// seconds without a score or when the bird is hurt.
class RoundScoreManager : public MonoSingletion<RoundScoreManager> {
public:
    // The scene's score list, or null; unset when no display is built in.
    static inline IScoreList* (*scoreList)() = nullptr;
    static constexpr int scoreHeatTime = 5;
    static constexpr int minMulti = 1;
    static constexpr int maxMulti = 5;

    float lastTimeScore = 0;
    int scoreMulti = 1;
    int totalScore = 0;
    int best_contiScore = 0;
    // Newest first, at most two.
    std::vector<ScoreEventType> Last2EventList;

    void init();
    void CoolDown();
    void ClearMulti() { CoolDown(); }
    void GainScore(int scoreValue, ScoreEventType type);
    void MultiProcess(ScoreEventType type);
    void UpdateRoundBestScore(int comboScore);
    bool ScoreCooled() const;

    void Update() override;

protected:
    void AwakeInit() override;

private:
    Subscription scores_;
    Subscription injured_;
};

}  // namespace qv
