#pragma once
#include <optional>

#include "app/run_loop.hpp"

namespace qv {

class Engine;
struct ModeRow;

// Rounds of a mode played one after another, as a player plays them: once a round has been over
// for a few seconds the game-over panel's restart button is pressed (it starts Journey), or for
// another mode the round is saved and that mode chosen again, until the last round allowed is
// over. Also adds up the game seconds of play (any mode's round under way) over all rounds.
class RoundRestarts final : public FrameSink {
public:
    static constexpr double kRestartAfter = 3;  // seconds (real time) of GameOver before the restart

    // mode: the mode played, which outlives this; maxRounds: none for rounds without end.
    RoundRestarts(const ModeRow& mode, std::optional<int> maxRounds);

    void FrameDone(Engine& engine) override;

    int rounds() const { return rounds_; }  // begun so far
    double playSeconds() const { return playSeconds_; }
    // The last round allowed has ended.
    bool finished() const { return finished_; }

private:
    void Restart();

    const ModeRow& mode_;
    std::optional<int> maxRounds_;
    int rounds_ = 0;
    double playSeconds_ = 0;
    bool roundUnderWay_ = false;  // the latest round has played
    std::optional<double> overSince_;
    bool finished_ = false;
};

}  // namespace qv
