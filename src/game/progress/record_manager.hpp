#pragma once
#include <string>
#include <vector>

#include "game/frame/i_data_provider.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// The lifetime records: read at start-up, written whole after every change.
class RecordManager : public MonoSingletion<RecordManager>, public IDataProvider {
public:
    int boost_get = 0;
    int enemy_destroy = 0;
    int injured = 0;
    int dash_count = 0;
    int pop_count = 0;
    int total_distance = 0;
    int max_distance = 0;
    int highest_score = 0;
    int enlight_pylon_cnt = 0;
    int find_company_cnt = 0;
    int white_elf_cnt = 0;
    int light_ball_cnt = 0;
    int constellation_cnt = 0;
    // Most recent first.
    std::vector<std::string> _meet_constellation_name_list;
    std::vector<std::string> _catch_constellation_name_list;
    int gemFormation_cnt = 0;
    int bless_cnt = 0;
    int round_cnt = 0;
    int zen_round_cnt = 0;
    int galaxy_round_cnt = 0;
    int guard_round_cnt = 0;

    void ReadAndPrepareData() override;
    void SaveData() override;
    void ResetData() override;

    // Count a round of each mode; each returns the count after adding it.
    int RoundCnt();
    int ZenRoundCnt();
    int GalaxyRoundCnt();
    int GuardRoundCnt();

protected:
    void AwakeInit() override;

private:
    int Count(int& counter);
};

}  // namespace qv
