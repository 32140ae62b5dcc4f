#include "game/progress/record_manager.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "game/frame/store_key.hpp"
#include "game/frame/store_manager.hpp"

namespace qv {

namespace {
// A list that cannot be read is logged and read as empty; it does not stop the rest being read.
std::vector<std::string> ReadNameList(const StoreManager& s, std::string_view key) {
    try {
        return s.GetNameList(key);
    } catch (const std::exception& e) {
        Log::Error(std::string("Test exception ") + e.what());
        return {};
    }
}
}  // namespace

void RecordManager::AwakeInit() { ReadAndPrepareData(); }

void RecordManager::ReadAndPrepareData() {
    const StoreManager& s = StoreManager::instance();
    boost_get = s.GetInt(StoreKey::boost_get_cnt);
    enemy_destroy = s.GetInt(StoreKey::ghost_destroy_cnt);
    injured = s.GetInt(StoreKey::injured_cnt);
    dash_count = s.GetInt(StoreKey::dash_cnt);
    pop_count = s.GetInt(StoreKey::pop_cnt);
    total_distance = s.GetInt(StoreKey::total_distance);
    max_distance = s.GetInt(StoreKey::max_distance);
    highest_score = s.GetInt(StoreKey::highest_score);
    enlight_pylon_cnt = s.GetInt(StoreKey::enlight_pylon_cnt);
    find_company_cnt = s.GetInt(StoreKey::find_company_cnt);
    white_elf_cnt = s.GetInt(StoreKey::white_elf_cnt);
    light_ball_cnt = s.GetInt(StoreKey::light_ball_cnt);
    constellation_cnt = s.GetInt(StoreKey::constellation_cnt);
    _meet_constellation_name_list = ReadNameList(s, StoreKey::meet_constellation_name_list);
    _catch_constellation_name_list = ReadNameList(s, StoreKey::catch_constellation_name_list);
    gemFormation_cnt = s.GetInt(StoreKey::gemFormation_cnt);
    bless_cnt = s.GetInt(StoreKey::bless_cnt);
    round_cnt = s.GetInt(StoreKey::round_cnt);
    zen_round_cnt = s.GetInt(StoreKey::zen_round_cnt);
    galaxy_round_cnt = s.GetInt(StoreKey::galaxy_round_cnt);
    guard_round_cnt = s.GetInt(StoreKey::guard_round_cnt);
}

void RecordManager::SaveData() {
    StoreManager& s = StoreManager::instance();
    s.SetStatic(StoreKey::boost_get_cnt, boost_get);
    s.SetStatic(StoreKey::ghost_destroy_cnt, enemy_destroy);
    s.SetStatic(StoreKey::injured_cnt, injured);
    s.SetStatic(StoreKey::dash_cnt, dash_count);
    s.SetStatic(StoreKey::pop_cnt, pop_count);
    s.SetStatic(StoreKey::total_distance, total_distance);
    s.SetStatic(StoreKey::max_distance, max_distance);
    s.SetStatic(StoreKey::highest_score, highest_score);
    s.SetStatic(StoreKey::enlight_pylon_cnt, enlight_pylon_cnt);
    s.SetStatic(StoreKey::find_company_cnt, find_company_cnt);
    s.SetStatic(StoreKey::white_elf_cnt, white_elf_cnt);
    s.SetStatic(StoreKey::light_ball_cnt, light_ball_cnt);
    s.SetStatic(StoreKey::constellation_cnt, constellation_cnt);
    s.SetNameList(StoreKey::meet_constellation_name_list, _meet_constellation_name_list);
    s.SetNameList(StoreKey::catch_constellation_name_list, _catch_constellation_name_list);
    s.SetStatic(StoreKey::gemFormation_cnt, gemFormation_cnt);
    s.SetStatic(StoreKey::bless_cnt, bless_cnt);
    s.SetStatic(StoreKey::round_cnt, round_cnt);
    s.SetStatic(StoreKey::zen_round_cnt, zen_round_cnt);
    s.SetStatic(StoreKey::galaxy_round_cnt, galaxy_round_cnt);
    s.SetStatic(StoreKey::guard_round_cnt, guard_round_cnt);
    s.Save();
}

void RecordManager::ResetData() {
    for (int* counter : {&boost_get, &enemy_destroy, &injured, &dash_count, &pop_count, &total_distance, &max_distance,
                         &highest_score, &enlight_pylon_cnt, &find_company_cnt, &white_elf_cnt, &light_ball_cnt,
                         &constellation_cnt, &gemFormation_cnt, &bless_cnt, &round_cnt, &zen_round_cnt,
                         &galaxy_round_cnt, &guard_round_cnt}) {
        *counter = 0;
    }
    _meet_constellation_name_list.clear();
    _catch_constellation_name_list.clear();
    SaveData();
}

int RecordManager::Count(int& counter) {
    ++counter;
    SaveData();
    return counter;
}

int RecordManager::RoundCnt() { return Count(round_cnt); }
int RecordManager::ZenRoundCnt() { return Count(zen_round_cnt); }
int RecordManager::GalaxyRoundCnt() { return Count(galaxy_round_cnt); }
int RecordManager::GuardRoundCnt() { return Count(guard_round_cnt); }

}  // namespace qv
