/*
 * Checks that visiting the probes of a subtree through a callback meets the same ones, in the same
 * order, as collecting them into a list, with and without inactive objects.
 */
#include <gtest/gtest.h>

#include "core_probe.hpp"

namespace qv::test {
namespace {

class ComponentQueriesTest : public ::testing::Test, public CoreFixture {};

TEST_F(ComponentQueriesTest, VisitingInChildrenMeetsWhatTheListHoldsAndWhatIsAddedMeanwhile) {
    GameObject* root = Make("root");
    GameObject* a = Make("a", root);
    Make("a1", a);
    GameObject* off = Make("off", root);
    Make("off1", off);
    off->SetActive(false);
    for (bool includeInactive : {false, true}) {
        std::vector<Probe*> visited;
        root->ForEachComponentInChildren<Probe>([&](Probe* p) { visited.push_back(p); }, includeInactive);
        EXPECT_EQ(visited, root->GetComponentsInChildren<Probe>(includeInactive)) << includeInactive;
    }
    // A child made during the walk is walked too (the walk goes by index, not by iterator).
    std::vector<std::string> names;
    // With the second argument left out, the walk passes over off and off1. The new object is
    // appended under root while a1 is visited, so it comes last.
    root->ForEachComponentInChildren<Probe>([&](Probe* p) {
        names.push_back(p->gameObject().name());
        if (p->gameObject().name() == "a1") Make("late", root);
    });
    EXPECT_EQ(names, (std::vector<std::string>{"root", "a", "a1", "late"}));
}

}  // namespace
}  // namespace qv::test
