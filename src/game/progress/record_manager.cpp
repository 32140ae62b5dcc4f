/*
 * Turns gameplay events into lifetime counters, best figures and two lists of galaxy names, and
 * keeps them in the store. On awakening it loads the saved values and then subscribes to the event
 * handler; from there each event runs a small method that changes a field and saves the whole
 * record. The counters are read, written and cleared through one table, so a new counter needs a
 * row there as well as a field. Distances pass through the current run's record first, which tells
 * how much of them is new.
 */
#include "game/progress/record_manager.hpp"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/math/saturating.hpp"
#include "game/frame/data_owners.hpp"
#include "game/frame/record_event_handler.hpp"
#include "game/frame/store_key.hpp"
#include "game/frame/store_manager.hpp"
#include "game/frame/stored_fields.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "game/progress/game_score_manager.hpp"

namespace qv {

namespace {

using R = RecordManager;
// Every counter reads 0 when absent and is 0 in a cleared game; the name lists are kept apart.
constexpr StoredField<R> kCounters[] = {
    {StoreKey::boost_get_cnt, &R::boost_get},
    {StoreKey::ghost_destroy_cnt, &R::enemy_destroy},
    {StoreKey::injured_cnt, &R::injured},
    {StoreKey::dash_cnt, &R::dash_count},
    {StoreKey::pop_cnt, &R::pop_count},
    {StoreKey::total_distance, &R::total_distance},
    {StoreKey::max_distance, &R::max_distance},
    {StoreKey::highest_score, &R::highest_score},
    {StoreKey::enlight_pylon_cnt, &R::enlight_pylon_cnt},
    {StoreKey::find_company_cnt, &R::find_company_cnt},
    {StoreKey::white_elf_cnt, &R::white_elf_cnt},
    {StoreKey::light_ball_cnt, &R::light_ball_cnt},
    {StoreKey::constellation_cnt, &R::constellation_cnt},
    {StoreKey::gemFormation_cnt, &R::gemFormation_cnt},
    {StoreKey::bless_cnt, &R::bless_cnt},
    {StoreKey::round_cnt, &R::round_cnt},
    {StoreKey::zen_round_cnt, &R::zen_round_cnt},
    {StoreKey::galaxy_round_cnt, &R::galaxy_round_cnt},
    {StoreKey::guard_round_cnt, &R::guard_round_cnt},
};

const bool kRegistered = DataOwners::Register([]() -> IDataProvider& { return RecordManager::Instance(); }, 3, 0);
}  // namespace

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
    // Subscribing comes after loading, so events add to the stored values; a load that followed
    // them would overwrite what they had counted.
    ListenToRecordEvents();
}

void RecordManager::ListenToRecordEvents() {
    using T = RecordEventType;
    RecordEventHandler& handler = RecordEventHandler::insance;
    // The effects capture this, so the subscriptions are held in the manager's own effects_ list.
    auto on = [&](T type, auto effect) { effects_.push_back(handler.AddEffect(type, effect)); };
    auto destroyed = [this](const RecordEvent&) {
        EnemyDestroy();
        CurrentPlayRecordManager::Instance().UpdateGhostDestroyed();
    };
    on(T::enemy_destroy, destroyed);
    // A vanished enemy counts as a destroyed one, both in the lifetime counter and in the run's.
    on(T::enemy_vanish, destroyed);
    on(T::pop_used, [this](const RecordEvent&) { PopCount(); });
    on(T::dash_used, [this](const RecordEvent&) { DashCount(); });
    on(T::injured, [this](const RecordEvent&) { Injure(); });
    on(T::boost_get, [this](const RecordEvent&) { BoostGet(); });
    // The degree of this event serves as the pylon's identity, not as an amount: it is the hash
    // that CountOnce compares.
    on(T::enlight_pylon, [this](const RecordEvent& e) { EnlightPylon(e.GetDegree()); });
    on(T::find_company, [this](const RecordEvent&) { FindCompany(); });
    on(T::wake_white_elf, [this](const RecordEvent&) { FindWhiteElf(); });
    on(T::light_ball, [this](const RecordEvent&) { LightBall(); });
    on(T::Constellation, [this](const RecordEvent& e) { MeetConstellation(e.GetUniqName()); });
    on(T::GemGuard, [this](const RecordEvent& e) { GemFormation(GemFormationHash(e.GetUniqName())); });
}

void RecordManager::ReadAndPrepareData() {
    const StoreManager& s = StoreManager::instance();
    ReadFields<RecordManager>(*this, kCounters);
    _meet_constellation_name_list = ReadNameList(s, StoreKey::meet_constellation_name_list);
    _catch_constellation_name_list = ReadNameList(s, StoreKey::catch_constellation_name_list);
}

// Counters and both name lists are set before the single Save, so each save covers the whole
// record whichever field changed.
void RecordManager::SaveData() {
    StoreManager& s = StoreManager::instance();
    WriteFields<RecordManager>(*this, kCounters);
    s.SetNameList(StoreKey::meet_constellation_name_list, _meet_constellation_name_list);
    s.SetNameList(StoreKey::catch_constellation_name_list, _catch_constellation_name_list);
    s.Save();
}

void RecordManager::ResetData() {
    ClearFields<RecordManager>(*this, kCounters);
    _meet_constellation_name_list.clear();
    _catch_constellation_name_list.clear();
    // Saving here makes the reset permanent at once. The recent-hash lists are left as they are,
    // so a pylon still among them does not count again right after a reset.
    SaveData();
}

// Takes the field by reference so that one routine serves every plain counter, and returns the
// value after the addition.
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
    // A repeat returns here without renewing its place, so an entry ages by the number of new
    // hashes counted after it, not by when it was last seen.
    if (std::find(recent.begin(), recent.end(), hash) != recent.end()) return false;
    recent.push_back(hash);
    Count(counter);
    // After hashes 1 to 10, counting 11 makes the size 11 and drops 1; from then on 1 would count
    // again.
    if (recent.size() > maxRecentHashes) recent.pop_front();
    return true;
}

void RecordManager::EnlightPylon(int hash) { CountOnce(hashList, hash, enlight_pylon_cnt); }
void RecordManager::GemFormation(int gemHash) { CountOnce(gem_hashList, gemHash, gemFormation_cnt); }

// FNV-1a, so the identity of a name is the same in every run and on every platform.
int RecordManager::GemFormationHash(const std::string& guardName) {
    uint32_t h = 2166136261u;
    // Reading each char as unsigned gives bytes above 127 the same value whether or not the
    // platform's char is signed, and the uint32_t product wraps modulo 2^32 by definition.
    for (unsigned char c : guardName) h = (h ^ c) * 16777619u;
    // The result may be negative, which does no harm because hashes are only compared for
    // equality.
    return int32_t(h);
}

namespace {
// Puts s at the front, dropping an earlier place of it; true when s was not in the list.
bool MoveToFront(std::vector<std::string>& list, const std::string& s, size_t cap) {
    // With [a, b, c], passing c gives [c, a, b] and returns false. s must not refer to an element
    // of list, because the erase would shift another name into its place before the insert.
    const auto it = std::find(list.begin(), list.end(), s);
    const bool isNew = it == list.end();
    if (!isNew) list.erase(it);
    list.insert(list.begin(), s);
    // The cut falls on the oldest name, as new ones enter at the front. A name dropped this way is
    // treated as new when it comes back.
    if (list.size() > cap) list.resize(cap);
    return isNew;
}
}  // namespace

void RecordManager::MeetConstellation(const std::string& s) {
    if (MoveToFront(_meet_constellation_name_list, s, maxNames)) {
        constellation_cnt = SaturatingAdd(constellation_cnt, 1);
    }
    // Runs for a galaxy met again too, sending the unchanged count.
    GameScoreManager::Instance().ReportGalaxy(constellation_cnt);
    SaveData();
}

void RecordManager::CatchConstellation(const std::string& s) {
    MoveToFront(_catch_constellation_name_list, s, maxNames);
    SaveData();
}

void RecordManager::UpdateDistance(int distance) {
    // If the run has already entered 300 and now stands at 450, the total grows by 150. Adding
    // distance itself would count the first 300 twice.
    const int unrecorded = CurrentPlayRecordManager::Instance().TakeUnrecordedDistance(distance);
    total_distance = SaturatingAdd(total_distance, unrecorded);
    SaveData();
    // The best distance needs the whole run, not the unrecorded part, which may be just the
    // stretch since the last checkpoint.
    MaxDistance(distance);
}

void RecordManager::MaxDistance(int distance) {
    // The run's own distance is reported, even when it is below max_distance.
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
    // The list runs from newest to oldest, so the first uncaught name is the newest: with [c, b,
    // a] and c caught, the result is b.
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
