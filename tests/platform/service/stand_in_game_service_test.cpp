#include <gtest/gtest.h>

#include "platform/service/stand_in_game_service.hpp"

namespace qv::test {
namespace {

TEST(StandInGameService, RefusesReportsBeforeSignInThenKeepsTheBestFirst) {
    StandInGameService service;
    service.ReportScore("best_distance", 500);
    EXPECT_TRUE(service.reports().empty()) << "nobody is signed in";
    service.Authenticate();
    // 900 is reported twice but listed once, and the refused 500 stays away.
    for (long long score : {120, 900, 450, 900}) service.ReportScore("best_distance", score);
    service.ReportScore("most_galaxies", 3);
    EXPECT_EQ(service.Board("best_distance"), (std::vector<long long>{900, 450, 120}));
    EXPECT_EQ(service.Board("most_galaxies"), (std::vector<long long>{3}));
    // These add 0 to 19, making 23 different scores offered in all, yet the board stops at
    // kBoardLength.
    for (int i = 0; i < 20; ++i) service.ReportScore("best_distance", i);
    EXPECT_EQ(service.Board("best_distance").size(), StandInGameService::kBoardLength);
}

}  // namespace
}  // namespace qv::test
