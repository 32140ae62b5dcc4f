#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "game/frame/math_util_obj.hpp"

namespace qv {

class RiddleHolder;
class StarComp;
class StarCompHolder;

// The riddles of one galaxy, on the same object as its stars: which stars carry riddles, the
// riddles themselves, the links that join them into one constellation, the highways along the
// links, whether the bird is near a riddle, and the reward once every riddle is solved.
class GalaxyRiddleManager : public Component {
public:
    static constexpr int relationDuraTime = 50;  // s a constellation line lives
    static constexpr int maxRiddleCnt = 20;
    static constexpr int maxGems = 100;

    std::optional<MathUtilObj> mathUtil;
    std::vector<Ref<RiddleHolder>> _riddleHolders;
    std::vector<Ref<StarComp>> posStar;
    std::vector<std::pair<Ref<StarComp>, ObjectRef>> auroDic;
    std::map<std::string, ObjectRef> highwaySet;
    bool nearRiddle = false;

    StarCompHolder* GetStarCompHolder() const;
    // 1, 2 or 3 links per riddle, fixed by the galaxy's name.
    int maxNbCnt() const;

    void GenRiddle(const MathUtilObj& source);
    void FindRiddlePos();
    void GenRiddles();
    void DirectAura();
    void topologyA();
    void UgleRepair();
    // Joins the groups, nearest first, until one is left.
    void IsolationRepair();
    void AfterTopology();
    void OnlyShowRelation();

    bool CheckAllComplete();
    void CompleteAndDo();
    void ShowEffect();
    void ElfGather();
    // The riddle to teleport to: a random unsolved one at least ViewRadius away, else any one.
    RiddleHolder* RndUncompleteRiddle();
    // In Galaxy only: the bird carried to RndUncompleteRiddle and stopped; false when nothing moved.
    bool ToRndRiddleInner();
    void CheckNear();

    GameObject* GetAuroByStarComp(const StarComp* star) const;
    std::vector<RiddleHolder*> Riddles() const;

    void Awake() override;
    void OnDisable() override;

private:
    std::vector<std::vector<RiddleHolder*>> Groups() const;

    std::vector<StarComp*> candidates_;  // kept between builds with its room

    RoutineHandle checkNear_;
    RoutineHandle galaxy_map_cori_;
    RoutineHandle showEffect_;
};

}  // namespace qv
