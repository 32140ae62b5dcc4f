/*
 * Builds a riddle's crystals from a layout, scrambles them with real presses and, once all are
 * lit, runs a timed ending: the crystals gather, a pylon appears, the crystals are recycled and
 * the manager is told. It also keeps this riddle's part of the link graph, which the group
 * numbers, the highways and the constellation lines all follow. The manager must be set before
 * Init, because the layout depends on the galaxy's name. Delayed steps hold handles, so they do
 * nothing once the riddle is gone.
 */
#include "game/galaxy/riddle_holder.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/engine.hpp"
#include "engine/tween/tween.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/galaxy/galaxy_world_gen.hpp"
#include "game/galaxy/galaxy_riddle_manager.hpp"
#include "game/galaxy/relation_line_sprite.hpp"
#include "game/galaxy/riddle_cube.hpp"
#include "game/galaxy/riddle_layout.hpp"
#include "game/galaxy/star_comp.hpp"
#include "game/progress/record_manager.hpp"
#include "game/world/highway_controller.hpp"

namespace qv {

namespace {
// Counted from the solve, gathering starts at 1 s, the pylon comes at 1 + 1.5 = 2.5 s, and the
// crystals go at 1 + 2 = 3 s, the same moment the manager is told.
constexpr double kGatherAfter = 1, kGatherTime = 2, kPylonAfterGather = 1.5, kCompleteAfter = 3;
constexpr float kRelationAlpha = 0.1f;

int GalaxiesMet() {
    const auto* records = Engine::Current().FindObjectOfType<RecordManager>(true);
    return records ? records->constellation_cnt : 0;
}
}  // namespace

void RiddleHolder::Init(const MathUtilObj& source, int i) {
    // Each riddle starts as a group of its own; Claim can only lower the number from here.
    idx = groupIdx = i;
    mathUtil = source;
    complete = false;
    // OnDisable leaves this flag alone, so a reused riddle depends on Init to let its ending run
    // again.
    celebrated_ = false;
    PrepareRiddle();
}

void RiddleHolder::SetStar(StarComp* star) { _starComp = star; }
void RiddleHolder::SetGalaxyRiddleManager(GalaxyRiddleManager* m) { _galaxyRiddleManager = m; }

// With no manager or star holder the answer is false, and the layout is made as for any other
// galaxy.
bool RiddleHolder::FirstGalaxy() const {
    const GalaxyRiddleManager* m = _galaxyRiddleManager.Get();
    const StarCompHolder* holder = m ? m->GetStarCompHolder() : nullptr;
    return holder && holder->galaxyName == GalaxyWorldGen::FIRST_NAME;
}

void RiddleHolder::PrepareRiddle() {
    RecycleCubes();
    nbs.clear();
    const RiddleLayout layout = PrepareLayout(*mathUtil, FirstGalaxy(), GalaxiesMet());
    kind = layout.kind;
    XSize = layout.XSize;
    YSize = layout.YSize;
    // Kept in layout order, because layout.nbs and scramble.presses both name crystals by their
    // index in it.
    std::vector<RiddleCube*> cubes;
    for (const glm::vec3& at : layout.positions) {
        auto* cube = GenUtil::GenRiddleCube(&transform(), at)->GetComponent<RiddleCube>();
        cube->SetRiddleHolder(this);
        cubes.push_back(cube);
        _riddleCubeSet.emplace_back(cube);
    }
    for (size_t i = 0; i < cubes.size(); ++i) {
        // Links are added only in the direction the layout lists them, with nothing added for the
        // far side.
        for (int n : layout.nbs[i]) cubes[i]->AddNb(cubes[size_t(n)], false);
    }
    const RiddleScramble scramble = Scramble(layout, *mathUtil);
    scramblePresses = scramble.presses;
    // Needs all links in place, since a press also flips the linked crystals. Passing false leaves
    // out the ripple and the completion check. Two equal presses cancel out, which is why
    // repeating the list undoes the scramble.
    for (int i : scramble.presses) cubes[size_t(i)]->TurnOri(false);
}

int RiddleHolder::LitCount() const {
    int lit = 0;
    for (const Ref<RiddleCube>& c : _riddleCubeSet) {
        if (const RiddleCube* cube = c.Get(); cube && cube->stateLight) ++lit;
    }
    return lit;
}

RiddleCube* RiddleHolder::Cube(int i) const {
    return i >= 0 && size_t(i) < _riddleCubeSet.size() ? _riddleCubeSet[size_t(i)].Get() : nullptr;
}

// A crystal whose handle has died does not block the solution, and an empty set counts as
// complete.
bool RiddleHolder::CheckComplete() const {
    return std::all_of(_riddleCubeSet.begin(), _riddleCubeSet.end(), [](const Ref<RiddleCube>& c) {
        const RiddleCube* cube = c.Get();
        return !cube || cube->stateLight;
    });
}

bool RiddleHolder::CheckCompleteAndChangeState() {
    // Once true, the state stays true even if a crystal is flipped dark later; Init or OnDisable
    // resets it.
    if (complete) return true;
    complete = CheckComplete();
    return complete;
}

void RiddleHolder::CheckAndDo() {
    if (!CheckCompleteAndChangeState()) return;
    // A wave may still flip a crystal of a solved riddle before its crystals go: the sequence
    // (the pylon, the galaxy's check) runs once per riddle.
    if (celebrated_) return;
    celebrated_ = true;
    SolveSequence();
}

void RiddleHolder::SolveSequence() {
    const Ref<RiddleHolder> self(this);
    cSet.Add(AsyncUtil::Asyn([self] {
        if (RiddleHolder* r = self.Get()) {
            for (const Ref<RiddleCube>& c : r->_riddleCubeSet) {
                if (RiddleCube* cube = c.Get()) cube->CloseTouch(true);
            }
        }
    }));
    cSet.Add(AsyncUtil::Delay(kGatherAfter, [self] {
        RiddleHolder* r = self.Get();
        if (!r) return;
        for (const Ref<RiddleCube>& c : r->_riddleCubeSet) {
            if (RiddleCube* cube = c.Get()) Tween::Move(cube->transform(), r->transform().position(), kGatherTime);
        }
        // Started inside the gather step, so this delay and the next count from the start of the
        // gathering, not from the solve.
        r->cSet.Add(AsyncUtil::Delay(kPylonAfterGather, [self] {
            RiddleHolder* h = self.Get();
            GalaxyRiddleManager* m = h ? h->GetGalaxyRiddleManager() : nullptr;
            if (!m) return;
            const glm::vec3 at = h->transform().position();
            // Parented to the manager rather than to this riddle, and put at z 0 whatever the
            // riddle's own depth.
            GenUtil::GenGalaxyPylon(&m->transform(), {at.x, at.y, 0});
        }));
        // Waits exactly as long as the move takes, so the crystals vanish on reaching the centre.
        r->cSet.Add(AsyncUtil::Delay(kGatherTime, [self] {
            if (RiddleHolder* h = self.Get()) h->RecycleCubes();
        }));
    }));
    // Counts from the solve itself, so the manager hears half a second after the pylon was placed.
    cSet.Add(AsyncUtil::Delay(kCompleteAfter, [self] {
        RiddleHolder* r = self.Get();
        if (GalaxyRiddleManager* m = r ? r->GetGalaxyRiddleManager() : nullptr) m->CompleteAndDo();
    }));
}

void RiddleHolder::RecycleCubes() {
    for (const Ref<RiddleCube>& c : _riddleCubeSet) {
        if (RiddleCube* cube = c.Get()) ObjectPool::Instance().RecycleObj(&cube->gameObject());
    }
    _riddleCubeSet.clear();
}

void RiddleHolder::AddNeighber(RiddleHolder* riddle, bool both) {
    if (!riddle || riddle == this) return;
    if (!LinkedTo(riddle)) nbs.emplace_back(riddle);
    // The return call passes false, which ends the exchange after one step. It is made even when
    // this side already had the link, so a one-way link becomes mutual.
    if (both) riddle->AddNeighber(this, false);
}

bool RiddleHolder::LinkedTo(const RiddleHolder* riddle) const {
    return std::any_of(nbs.begin(), nbs.end(), [riddle](const Ref<RiddleHolder>& r) { return r.Get() == riddle; });
}

void RiddleHolder::RemoveNb(RiddleHolder* riddle, bool both) {
    // A riddle's last link is never dropped, from either side.
    if (nbs.size() == 1) return;
    std::erase_if(nbs, [riddle](const Ref<RiddleHolder>& r) { return r.Get() == riddle; });
    if (both && riddle) riddle->RemoveNb(this, false);
}

void RiddleHolder::ClearNbRelation() {
    nbs.clear();
    // Claim ignores any number that is not smaller, so without this reset the group of the old
    // links would stick.
    groupIdx = idx;
}

void RiddleHolder::CheckNb(int maxNbCnt) {
    if (int(nbs.size()) < maxNbCnt) return;
    // A copy, because RemoveNb erases from nbs while the links are being worked through.
    std::vector<RiddleHolder*> linked;
    for (const Ref<RiddleHolder>& r : nbs) {
        if (RiddleHolder* n = r.Get()) linked.push_back(n);
    }
    const glm::vec3 at = transform().position();
    std::stable_sort(linked.begin(), linked.end(), [&](RiddleHolder* a, RiddleHolder* b) {
        return glm::distance(a->transform().position(), at) < glm::distance(b->transform().position(), at);
    });
    // The far riddle is asked first: if this is its last link it refuses before calling back, and
    // both sides keep the link. Erasing here first could leave it one-way.
    for (size_t k = size_t(maxNbCnt) + 1; k < linked.size(); ++k) linked[k]->RemoveNb(this, true);
}

// Spreads a smaller group number over the links. Each visit must lower groupIdx, so the recursion
// ends even when links form a ring. With riddles 0-1-2 in a chain, Claim(0) on 1 sets it to 0,
// stops at 0 and goes on to 2. Claiming a riddle's own current number spreads nothing.
void RiddleHolder::Claim(int groupId) {
    if (groupId >= groupIdx) return;
    groupIdx = groupId;
    for (const Ref<RiddleHolder>& r : nbs) {
        if (RiddleHolder* n = r.Get()) n->Claim(groupId);
    }
}

void RiddleHolder::Highway(std::map<std::string, ObjectRef>& records) {
    const glm::vec3 here = transform().position();
    for (const Ref<RiddleHolder>& r : nbs) {
        const RiddleHolder* p = r.Get();
        if (!p) continue;
        // Links go both ways: the far end's highway already lies on this one, at the same place.
        std::string key = std::to_string(idx) + "-" + std::to_string(p->idx);
        if (records.contains(key) || records.contains(std::to_string(p->idx) + "-" + std::to_string(idx))) continue;
        const glm::vec3 d = p->transform().position() - here;
        const float length = glm::length(d);
        // Two riddles at nearly the same place would mean dividing by zero; the highway then lies
        // at this riddle. Otherwise, from (0, 0) to (300, 400) in one plane, the length is 500,
        // the direction (0.6, 0.8) and the midpoint (150, 200).
        const glm::vec2 along = length > 1e-5f ? glm::vec2(d) / length : glm::vec2(0.0f);
        const glm::vec2 mid = glm::vec2(here) + length / 2 * along;
        GameObject* highway = GenUtil::GenHightWay(&transform(), {mid.x, mid.y, 0});
        if (auto* controller = highway->GetComponent<HighwayController>()) controller->SetInit(d);
        records.emplace(std::move(key), highway->ref());
    }
}

void RiddleHolder::ShowNbRelation(float lastTime, bool loop, bool down) {
    const StarComp* star = _starComp.Get();
    if (!star) return;
    // Lines run between the stars, not between the riddles in front of them. Unlike Highway,
    // nothing checks for the far end's line, so calling this on both ends of a link draws two.
    const glm::vec3 from = star->transform().position();
    for (const Ref<RiddleHolder>& r : nbs) {
        const RiddleHolder* p = r.Get();
        const StarComp* other = p ? p->GetStar() : nullptr;
        if (!other || p == this) continue;
        GameObject* lineObj = GenUtil::GenGalaxyRelationLine(from);
        auto* line = lineObj->GetComponent<RelationLineSprite>();
        if (!line) continue;
        if (!line->SetLine(from, other->transform().position(), lastTime, kRelationAlpha, loop)) {
            // A refused line has no fade running to recycle it, so it is returned here.
            ObjectPool::Instance().RecycleObj(lineObj);
            continue;
        }
        if (down) line->Down(lastTime);
    }
}

void RiddleHolder::OnDisable() {
    complete = false;
    // Stops the pending steps of the ending, which would otherwise act on this object in its next
    // use.
    cSet.StopAll();
    cSet = RoutineList();
}

}  // namespace qv
