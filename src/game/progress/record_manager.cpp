#include "game/progress/record_manager.hpp"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/math/saturating.hpp"
#include "game/frame/record_event_handler.hpp"
#include "game/frame/store_key.hpp"
#include "game/frame/store_manager.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "game/progress/game_score_manager.hpp"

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

void RecordManager::AwakeInit() {
    ReadAndPrepareData();
    ListenToRecordEvents();
}

void RecordManager::ListenToRecordEvents() {
    using T = RecordEventType;
    RecordEventHandler& handler = RecordEventHandler::insance;
    auto on = [&](T type, auto effect) { effects_.push_back(handler.AddEffect(type, effect)); };
    auto destroyed = [this](const RecordEvent&) {
        EnemyDestroy();
        CurrentPlayRecordManager::Instance().UpdateGhostDestroyed();
    };
    on(T::enemy_destroy, destroyed);
    on(T::enemy_vanish, destroyed);
    on(T::pop_used, [this](const RecordEvent&) { PopCount(); });
    on(T::dash_used, [this](const RecordEvent&) { DashCount(); });
    on(T::injured, [this](const RecordEvent&) { Injure(); });
    on(T::boost_get, [this](const RecordEvent&) { BoostGet(); });
    on(T::enlight_pylon, [this](const RecordEvent& e) { EnlightPylon(e.GetDegree()); });
    on(T::find_company, [this](const RecordEvent&) { FindCompany(); });
    on(T::wake_white_elf, [this](const RecordEvent&) { FindWhiteElf(); });
    on(T::light_ball, [this](const RecordEvent&) { LightBall(); });
    on(T::Constellation, [this](const RecordEvent& e) { MeetConstellation(e.GetUniqName()); });
    on(T::GemGuard, [this](const RecordEvent& e) { GemFormation(GemFormationHash(e.GetUniqName())); });
}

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
    counter = SaturatingAdd(counter, 1);
    SaveData();
    return counter;
}

void RecordManager::EnemyDestroy() { Count(enemy_destroy); }
void RecordManager::BoostGet() { Count(boost_get); }
void RecordManager::Injure() { Count(injured); }
void RecordManager::DashCount() { Count(dash_count); }
void RecordManager::PopCount() { Count(pop_count); }
void RecordManager::FindCompany() { Count(find_company_cnt); }
void RecordManager::FindWhiteElf() { Count(white_elf_cnt); }
void RecordManager::LightBall() { Count(light_ball_cnt); }
void RecordManager::AddBless() { Count(bless_cnt); }

bool RecordManager::CountOnce(std::deque<int>& recent, int hash, int& counter) {
    if (std::find(recent.begin(), recent.end(), hash) != recent.end()) return false;
    recent.push_back(hash);
    Count(counter);
    if (recent.size() > maxRecentHashes) recent.pop_front();
    return true;
}

void RecordManager::EnlightPylon(int hash) { CountOnce(hashList, hash, enlight_pylon_cnt); }
void RecordManager::GemFormation(int gemHash) { CountOnce(gem_hashList, gemHash, gemFormation_cnt); }

// FNV-1a, so the identity of a name is the same in every run and on every platform.
int RecordManager::GemFormationHash(const std::string& guardName) {
    uint32_t h = 2166136261u;
    for (unsigned char c : guardName) h = (h ^ c) * 16777619u;
    return int32_t(h);
}

namespace {
// Puts s at the front, dropping an earlier place of it; true when s was not in the list.
bool MoveToFront(std::vector<std::string>& list, const std::string& s, size_t cap) {
    const auto it = std::find(list.begin(), list.end(), s);
    const bool isNew = it == list.end();
    if (!isNew) list.erase(it);
    list.insert(list.begin(), s);
    if (list.size() > cap) list.resize(cap);
    return isNew;
}
}  // namespace

void RecordManager::MeetConstellation(const std::string& s) {
    if (MoveToFront(_meet_constellation_name_list, s, maxNames)) {
        constellation_cnt = SaturatingAdd(constellation_cnt, 1);
    }
    GameScoreManager::Instance().ReportGalaxy(constellation_cnt);
    SaveData();
}

void RecordManager::CatchConstellation(const std::string& s) {
    MoveToFront(_catch_constellation_name_list, s, maxNames);
    SaveData();
}

void RecordManager::UpdateDistance(int distance) {
    const int unrecorded = CurrentPlayRecordManager::Instance().TakeUnrecordedDistance(distance);
    total_distance = SaturatingAdd(total_distance, unrecorded);
    SaveData();
    MaxDistance(distance);
}

void RecordManager::MaxDistance(int distance) {
    GameScoreManager::Instance().ReportDistance(distance);
    max_distance = std::max(max_distance, distance);
    SaveData();
}

void RecordManager::UpdateScore(int score) {
    highest_score = std::max(highest_score, score);
    SaveData();
}

bool RecordManager::ContainCatch(const std::string& galaxy_name) const {
    const auto& caught = _catch_constellation_name_list;
    return std::find(caught.begin(), caught.end(), galaxy_name) != caught.end();
}

std::optional<std::string> RecordManager::GetLastUnLight() const {
    if (_meet_constellation_name_list.empty()) return std::nullopt;
    for (const std::string& name : _meet_constellation_name_list) {
        if (!ContainCatch(name)) return name;
    }
    return _meet_constellation_name_list.front();
}

int RecordManager::RoundCnt() { return Count(round_cnt); }
int RecordManager::ZenRoundCnt() { return Count(zen_round_cnt); }
int RecordManager::GalaxyRoundCnt() { return Count(galaxy_round_cnt); }
int RecordManager::GuardRoundCnt() { return Count(guard_round_cnt); }

}  // namespace qv
