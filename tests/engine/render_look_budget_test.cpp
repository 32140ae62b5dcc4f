/*
 * Feeds LookBudget a made-up clock and busy times and checks which look it settles on. Play holds
 * the clock and the frame index, and both run on from one call of For to the next, so consecutive
 * expectations in a test continue one session. Busy times are in seconds, to be held against a
 * budget of about 0.033.
 */
#include "engine/render/look_budget.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace qv {
namespace {

constexpr double kBudget = 1.0 / 30;

// Frames at 30 a second on the engine's real clock, each as busy as `busy` says for its index.
struct Play {
    LookBudget budget;
    double now = 0;
    int frame = 0;
    explicit Play(PlayLook start) : budget(start, kBudget) {}
    PlayLook For(double seconds, const std::function<double(int)>& busy) {
        // The 1e-9 absorbs the rounding of the summed clock, which could otherwise add a frame:
        // one second is 30 frames, 1.05 seconds 32.
        for (const double end = now + seconds; now < end - 1e-9; ++frame) {
            now += kBudget;
            budget.AddFrame(now, busy(frame));
        }
        return budget.look();
    }
    PlayLook For(double seconds, double busy) {
        return For(seconds, [busy](int) { return busy; });
    }
};

TEST(LookBudget, StepsDownAtOnceWhenFramesRunOverAndUpOnlyAfterSecondsOfRoom) {
    Play p(PlayLook::Full);
    EXPECT_EQ(p.For(1.05, 0.050), PlayLook::Glow) << "one second over the budget: one step down";
    EXPECT_EQ(p.For(1, 0.050), PlayLook::Plain);
    EXPECT_EQ(p.For(1, 0.050), PlayLook::Coarse);
    EXPECT_EQ(p.For(1, 0.050), PlayLook::Coarser);
    EXPECT_EQ(p.For(5, 0.050), PlayLook::Coarser) << "and no further";

    Play q(PlayLook::Coarser);
    EXPECT_EQ(q.For(2.05, 0.010), PlayLook::Coarser) << "two roomy seconds are not enough";
    EXPECT_EQ(q.For(1, 0.010), PlayLook::Coarse);
    EXPECT_EQ(q.For(3, 0.010), PlayLook::Plain);
    EXPECT_EQ(q.For(3, 0.010), PlayLook::Glow);
    EXPECT_EQ(q.For(3, 0.010), PlayLook::Full);

    Play r(PlayLook::Glow);
    EXPECT_EQ(r.For(10, 0.030), PlayLook::Glow) << "within the budget but without room: kept";
}

TEST(LookBudget, IsJudgedByTheSlowestTenthOfTheFrames) {
    Play p(PlayLook::Full);
    EXPECT_EQ(p.For(5, [](int i) { return i % 30 == 0 ? 0.1 : 0.010; }), PlayLook::Full) << "a hitch a second";
    // The index runs on from 150, a multiple of 30, so this call opens with four slow frames. Four
    // in thirty is 13%, more than a tenth; the one in thirty above is 3%.
    EXPECT_EQ(p.For(1.05, [](int i) { return i % 30 < 4 ? 0.1 : 0.010; }), PlayLook::Glow)
        << "four slow frames in thirty";
}

// The full look costs more than this machine has, the glow leaves room: each try of the full look
// lasts a second, and the tries come further apart.
TEST(LookBudget, AStepTakenBackIsTriedAgainLaterEachTime) {
    Play p(PlayLook::Glow);
    std::vector<double> tries;
    PlayLook last = p.budget.look();
    p.For(200, [&](int) {
        // The busy time is asked for before AddFrame sees the frame, so this is the look chosen
        // from the earlier frames. Only the change into Full counts as a try.
        const PlayLook now = p.budget.look();
        if (now == PlayLook::Full && last != PlayLook::Full) tries.push_back(p.now);
        last = now;
        return now == PlayLook::Full ? 0.050 : 0.012;
    });
    // 200 seconds hold the fourth try but end before a fifth, as the wait doubles each time.
    ASSERT_EQ(tries.size(), 4u);
    EXPECT_NEAR(tries[0], 3, 0.1) << "the first after three roomy seconds";
    EXPECT_NEAR(tries[1] - tries[0], 1 + LookBudget::kFirstRetrySeconds, 0.1);
    EXPECT_NEAR(tries[2] - tries[1], 1 + 2 * LookBudget::kFirstRetrySeconds, 0.1);
    EXPECT_NEAR(tries[3] - tries[2], 1 + 4 * LookBudget::kFirstRetrySeconds, 0.1);
    EXPECT_EQ(p.budget.look(), PlayLook::Glow);
}

}  // namespace
}  // namespace qv
