/*
 * Builds the table of missions per level and the texts that describe them. Callers run init first,
 * then fetch a level's list by pointer and advance its counts in place.
 */
#include "game/progress/missions.hpp"

#include "game/frame/enum_util.hpp"

namespace qv {

const std::string& EventTypeDesc::Get(RecordEventType type) {
    // Both the map and the fallback are static because the function returns a reference that must
    // outlive the call.
    static const std::map<RecordEventType, std::string> descs = EnumUtil::EnumToDict<RecordEventType>();
    static const std::string none;
    auto it = descs.find(type);
    return it == descs.end() ? none : it->second;
}

std::string Mission::GetDesc() const {
    std::string desc = missonEvent.GetDesc();
    if (targetCount > 1) desc += std::to_string(targetCount) + "次";
    return desc;
}

void MissionConfig::init() {
    // A filled table is left alone, since building it again would replace the missions and lose
    // their counts.
    if (!dic.empty()) return;
    addMission0();
    addMission1();
    addMission2();
    addMission3();
}

std::vector<Mission>* MissionConfig::getMissions(int levelNum) {
    // Using find rather than operator[] keeps a query for an unknown level from adding an empty
    // list, which HasLevel would then report as present.
    auto it = dic.find(levelNum);
    return it == dic.end() ? nullptr : &it->second;
}

const std::vector<Mission>* MissionConfig::getMissions(int levelNum) const {
    auto it = dic.find(levelNum);
    return it == dic.end() ? nullptr : &it->second;
}

Mission MissionConfig::GenMission(RecordEventType type, int /*degree*/, int targetNum) {
    return Mission{MissonEvent(type), targetNum, 0};
}

void MissionConfig::AddDashAndDestroy(int level) {
    dic[level] = {GenMission(RecordEventType::dash_used, 1, 1), GenMission(RecordEventType::enemy_destroy, 1, 1)};
}

void MissionConfig::addMission0() { AddDashAndDestroy(0); }
void MissionConfig::addMission1() { AddDashAndDestroy(1); }
void MissionConfig::addMission2() { AddDashAndDestroy(2); }
void MissionConfig::addMission3() { AddDashAndDestroy(3); }

}  // namespace qv
