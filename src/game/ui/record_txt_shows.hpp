/*
 * Text shows for the gem account, this play's counters and the lifetime records. The record shows
 * share one GetStr in RecordCountShow and differ only in the RecordManager member, and at times
 * the unit, that their constructors hand over. A new record therefore needs just a small subclass
 * with a pointer to an int member.
 */
#pragma once
#include <string>

#include "game/progress/record_manager.hpp"
#include "game/ui/base_txt_update_show.hpp"

namespace qv {

// The gem account.
class CrystalAbtainedShow : public BaseTxtUpdateShow {
protected:
    std::string GetStr() override;
};

// Gems gathered in this play.
class CurrentGemAbtainedByCollect : public BaseTxtUpdateShow {
protected:
    std::string GetStr() override;
};

// Blood wisps destroyed in this play.
class GhostDestroyShow : public BaseTxtUpdateShow {
protected:
    std::string GetStr() override;
};

// One lifetime record in plain decimal, with an optional unit after it.
class RecordCountShow : public BaseTxtUpdateShow {
protected:
    // Protected, so only a subclass can choose the field. The default unit adds nothing after the
    // number.
    explicit RecordCountShow(int RecordManager::*field, const char* unit = "") : field_(field), unit_(unit) {}
    std::string GetStr() override;

private:
    // A pointer to member, not a value: it names which int to read, and the number is fetched from
    // the manager at each GetStr.
    int RecordManager::*field_;
    // Only the pointer is kept, so the text must outlive the show; the string literals passed
    // below do.
    const char* unit_;
};

class BoostCountUpdateShow : public RecordCountShow {
public:
    BoostCountUpdateShow() : RecordCountShow(&RecordManager::boost_get) {}
};

class DashCountShow : public RecordCountShow {
public:
    DashCountShow() : RecordCountShow(&RecordManager::dash_count) {}
};

class EnlightPylonCountShow : public RecordCountShow {
public:
    EnlightPylonCountShow() : RecordCountShow(&RecordManager::enlight_pylon_cnt) {}
};

class FindCompanyCountShow : public RecordCountShow {
public:
    FindCompanyCountShow() : RecordCountShow(&RecordManager::find_company_cnt) {}
};

// Shows constellation_cnt, which the class name doesn't tell.
class GalaxyCntShow : public RecordCountShow {
public:
    GalaxyCntShow() : RecordCountShow(&RecordManager::constellation_cnt) {}
};

class GemFormCntShow : public RecordCountShow {
public:
    GemFormCntShow() : RecordCountShow(&RecordManager::gemFormation_cnt) {}
};

// Shows enemy_destroy, the lifetime count, while GhostDestroyShow reads this play's
// ghost_destroyed.
class HistoryDestroyShow : public RecordCountShow {
public:
    HistoryDestroyShow() : RecordCountShow(&RecordManager::enemy_destroy) {}
};

class InjuredShow : public RecordCountShow {
public:
    InjuredShow() : RecordCountShow(&RecordManager::injured) {}
};

class LightBallCntShow : public RecordCountShow {
public:
    LightBallCntShow() : RecordCountShow(&RecordManager::light_ball_cnt) {}
};

class PopCountShow : public RecordCountShow {
public:
    PopCountShow() : RecordCountShow(&RecordManager::pop_count) {}
};

class WhiteElfCntShow : public RecordCountShow {
public:
    WhiteElfCntShow() : RecordCountShow(&RecordManager::white_elf_cnt) {}
};

class HighestScoreShow : public RecordCountShow {
public:
    HighestScoreShow() : RecordCountShow(&RecordManager::highest_score) {}
};

// The unit carries its own leading space, since GetStr joins number and unit directly.
class MaxDistanceShow : public RecordCountShow {
public:
    MaxDistanceShow() : RecordCountShow(&RecordManager::max_distance, " m") {}
};

// The same total_distance decides which roles are unlocked.
class TotalDistanceShow : public RecordCountShow {
public:
    TotalDistanceShow() : RecordCountShow(&RecordManager::total_distance, " m") {}
};

}  // namespace qv
