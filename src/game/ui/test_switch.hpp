#pragma once
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

namespace qv {

// The main menu's hidden test switch: taps on the title are counted for ten seconds, and a tap on
// the gem count then turns the test flags on (three taps: the large straight reward; five: the
// test mode as well). The test button fills the gem account and the records.
class TestSwitch : public Component {
public:
    static constexpr int kCheatReset = 10;
    int cheat_cnt = 0;

    void TestCheat();
    void CheatCheck();
    void TestBtn2();

    void OnDestroy() override;

private:
    RoutineHandle cheatReset_;
};

}  // namespace qv
