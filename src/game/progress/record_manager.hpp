#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "game/frame/callback_list.hpp"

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
    // Not stored: the last ten pylons and gem formations counted since the app started, oldest first.
    std::deque<int> hashList;
    std::deque<int> gem_hashList;

    static constexpr size_t maxNames = 12;
    static constexpr size_t maxRecentHashes = 10;

    void ReadAndPrepareData() override;
    void SaveData() override;
    void ResetData() override;

    // Count a round of each mode; each returns the count after adding it.
    int RoundCnt();
    int ZenRoundCnt();
    int GalaxyRoundCnt();
    int GuardRoundCnt();

    // Each adds one to its counter and saves.
    void EnemyDestroy();
    void BoostGet();
    void Injure();
    void DashCount();
    void PopCount();
    void FindCompany();
    void FindWhiteElf();
    void LightBall();
    void AddBless();

    // A pylon or gem formation counts once while it is among the last ten counted.
    void EnlightPylon(int hash);
    void GemFormation(int gemHash);
    // The identity of the formation a GemGuard event's guard spirit gathers: its unique name,
    // drawn afresh each time a formation is filled.
    static int GemFormationHash(const std::string& guardName);
    // Moves a name met again to the front without counting it; a new name counts.
    void MeetConstellation(const std::string& s);
    void CatchConstellation(const std::string& s);

    // distance is the whole distance of the current run so far: only the part the total does not
    // hold yet is added to total_distance, so a run reported at game over and again when its data
    // are saved (or again after a revive) enters the total once.
    void UpdateDistance(int distance);
    void MaxDistance(int distance);
    void UpdateScore(int score);

    bool CheckEnlight(const std::string& s) const { return ContainCatch(s); }
    bool ContainCatch(const std::string& galaxy_name) const;
    const std::vector<std::string>& GetMeetNames() const { return _meet_constellation_name_list; }
    // The newest met name not yet caught; the newest met name when all are caught; none when
    // nothing was met.
    std::optional<std::string> GetLastUnLight() const;

protected:
    void AwakeInit() override;

private:
    int Count(int& counter);
    void ListenToRecordEvents();
    bool CountOnce(std::deque<int>& recent, int hash, int& counter);

    std::vector<Subscription> effects_;
};

}  // namespace qv
