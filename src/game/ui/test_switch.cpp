/*
 * Counts calls to TestCheat and turns the count into test settings when CheatCheck is called. A
 * scheduled callback sets the count back to zero, so the check has to come before it runs.
 */
#include "game/ui/test_switch.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scheduler.hpp"
#include "game/frame/background_init.hpp"
#include "game/progress/coin_manager.hpp"
#include "game/progress/record_manager.hpp"

namespace qv {

void TestSwitch::TestCheat() {
    ++cheat_cnt;
    cheatReset_ = Engine::Current().scheduler().After(kCheatReset, [this] { cheat_cnt = 0; }, TimeKind::Scaled,
                                                      ObjectRef(&gameObject()));
}

void TestSwitch::CheatCheck() {
    BackGroundInit* init = Engine::Current().FindObjectOfType<BackGroundInit>(true);
    if (!init) return;
    // The count must match exactly: 4 or 6 changes nothing.
    if (cheat_cnt == 5) {
        init->Test = true;
        init->Test2 = true;
        init->StraightReward = 10000;
    } else if (cheat_cnt == 3) {
        init->Test2 = true;
        init->StraightReward = 10000;
    }
}

void TestSwitch::TestBtn2() {
    CoinManager::Instance().AddCoins(10000);
    RecordManager& records = RecordManager::Instance();
    records.UpdateDistance(100000);
    ++records.constellation_cnt;
    ++records.enlight_pylon_cnt;
    // Saving comes last so that it follows all three record changes.
    records.SaveData();
}

// The reset callback writes to this object, so it is stopped here.
void TestSwitch::OnDestroy() { cheatReset_.Stop(); }

}  // namespace qv
