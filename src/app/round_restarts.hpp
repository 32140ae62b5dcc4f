#pragma once
#include <optional>

#include "app/run_loop.hpp"

namespace qv {

class Engine;

// Rounds of a mode played one after another, as a player plays them: once a round has been over
// for a few seconds the game-over panel's restart button is pressed, until the last round
// allowed is over. Also adds up the game seconds of play (the Playing state) over all rounds.
class RoundRestarts final : public FrameSink {
public:
    static constexpr double kRestartAfter = 3;  // seconds (real time) of GameOver before the restart

    // scene: the mode's build index; maxRounds: none for rounds without end.
    RoundRestarts(int scene, std::optional<int> maxRounds);

    void FrameDone(Engine& engine) override;

    int rounds() const { return rounds_; }  // begun so far
    double playSeconds() const { return playSeconds_; }
    // The last round allowed has ended.
    bool finished() const { return finished_; }

private:
    int scene_;
    std::optional<int> maxRounds_;
    int rounds_ = 0;
    double playSeconds_ = 0;
    bool roundUnderWay_ = false;  // the latest round has played
    std::optional<double> overSince_;
    bool finished_ = false;
};

}  // namespace qv
