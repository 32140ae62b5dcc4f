#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/math_util_obj.hpp"

namespace qv {

class GalaxyRiddleManager;
class RiddleCube;
class StarComp;

// One riddle: a cluster of crystals in the flight plane in front of its star. Solved when every
// crystal is lit. Its links to other riddles make the galaxy's constellation.
class RiddleHolder : public Component {
public:
    int idx = 0;
    int groupIdx = 0;  // the smallest idx reachable over links
    std::optional<MathUtilObj> mathUtil;
    int kind = 0;
    int XSize = 0, YSize = 0;
    std::vector<Ref<RiddleCube>> _riddleCubeSet;
    bool complete = false;
    std::vector<Ref<RiddleHolder>> nbs;
    RoutineList cSet;
    // The crystals the scramble pressed, in order: pressing them again solves the riddle.
    std::vector<int> scramblePresses;

    void Init(const MathUtilObj& source, int i);
    void PrepareRiddle();
    bool CheckComplete() const;
    bool CheckCompleteAndChangeState();
    void CheckAndDo();
    void SetStar(StarComp* star);
    StarComp* GetStar() const { return _starComp.Get(); }
    void SetGalaxyRiddleManager(GalaxyRiddleManager* m);
    GalaxyRiddleManager* GetGalaxyRiddleManager() const { return _galaxyRiddleManager.Get(); }

    void AddNeighber(RiddleHolder* riddle, bool both);
    void RemoveNb(RiddleHolder* riddle, bool both);
    void ClearNbRelation();
    void CheckNb(int maxNbCnt);
    void Claim(int groupId);
    bool LinkedTo(const RiddleHolder* riddle) const;
    // One highway at the midpoint of each link not yet laid from either end, recorded by
    // "idx-otheridx".
    void Highway(std::map<std::string, ObjectRef>& records);
    void ShowNbRelation(float lastTime, bool loop, bool down);

    int LitCount() const;
    // The crystal of that number, or null.
    RiddleCube* Cube(int i) const;

    void OnDisable() override;

private:
    void RecycleCubes();
    void SolveSequence();
    bool FirstGalaxy() const;

    Ref<StarComp> _starComp;
    Ref<GalaxyRiddleManager> _galaxyRiddleManager;
    bool celebrated_ = false;
};

}  // namespace qv
