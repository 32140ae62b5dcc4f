#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/frame/record_event.hpp"

namespace qv {

// The description text of each kind of statistics event.
class EventTypeDesc {
public:
    static const std::string& Get(RecordEventType type);
};

// The kind of event a mission counts; its degree is always 1.
struct MissonEvent {
    RecordEventType recordEventType;
    int degree = 1;

    explicit MissonEvent(RecordEventType type) : recordEventType(type) {}
    std::string GetDesc() const { return EventTypeDesc::Get(recordEventType); }
    bool operator==(const MissonEvent&) const = default;
};

struct Mission {
    MissonEvent missonEvent;
    int targetCount = 1;
    int currentCount = 0;

    void UpdateDataByOne() { ++currentCount; }
    bool complete() const { return currentCount >= targetCount; }
    // The event's text, with the target and "次" after it when more than one is needed.
    std::string GetDesc() const;
};

// The missions of each level. Counts are never reset: they live as long as the table.
class MissionConfig {
public:
    // Fills levels 0 to 3 when the table is empty.
    void init();
    // The level's list; null for a level the table does not hold.
    std::vector<Mission>* getMissions(int levelNum);
    const std::vector<Mission>* getMissions(int levelNum) const;
    bool HasLevel(int levelNum) const { return dic.contains(levelNum); }
    // The degree argument is not used: a mission event's degree is 1.
    static Mission GenMission(RecordEventType type, int degree, int targetNum);

    std::map<int, std::vector<Mission>> dic;

private:
    void addMission0();
    void addMission1();
    void addMission2();
    void addMission3();
    // Every level asks for one dash and one destroyed wisp.
    void AddDashAndDestroy(int level);
};

}  // namespace qv
