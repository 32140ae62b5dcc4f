/*
 * Grows a galaxy from its name as a tree of stars on rings, and keeps it turning and sparkling.
 * GenByName defers to GenAfterName, which seeds mathUtil from the name's hash and calls SetAndGen
 * on the root; that recurses through the children and registers each star with the holder. Shape
 * draws come from the seeded source, so their order is part of a galaxy's identity, while spin
 * delays and sparkles use RndUtil. The objects come from a pool, so the OnDisable methods stop
 * pending work and reset state for the next use.
 */
#include "game/galaxy/star_comp.hpp"

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/line_renderer.hpp"
#include "game/creatures/pylon_pieces.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/particle_controller.hpp"
#include "game/frame/movers.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/galaxy/galaxy_manager.hpp"
#include "game/galaxy/galaxy_riddle_manager.hpp"
#include "game/galaxy/shift_holder.hpp"

namespace qv {

namespace {

constexpr float kOrbitUnit = 750;
constexpr float kChildGradeChange = 10;  // percent
constexpr float kMaxChildSpinDelay = 8;  // s
constexpr float kShineRate = 60;         // sparkles a minute, whatever the star count

Rotate* SpinOf(const GameObject& o) { return o.GetComponent<Rotate>(); }

}  // namespace

// The grades are below 1, so a higher exponent means tighter orbits. Depths 0 to 3 give 0, 0, 2, 3
// for an odd hash and 0, 2, 3, 4 for an even one; testing against 0 also handles negative odd
// hashes.
int StarComp::OrbitExponent(int uniq, int depth) {
    if (uniq % 2 != 0) return depth == 1 ? 0 : depth;
    return depth == 0 ? 0 : depth + 1;
}

float StarComp::RingWidth(int depth, int i) {
    if (depth == 0) return std::pow(0.9f, float(i)) * 4;
    if (depth == 1) return 0;
    return (1 - std::pow(0.8f, float(depth))) * std::pow(0.6f, float(i)) * 25;
}

void StarComp::SetAndGen(int depth, int idx, float orbitShift, StarCompHolder* holder, float parent_grade) {
    // The holder's mathUtil must already be filled; GenAfterName does so before building the root.
    const MathUtilObj& m = *holder->mathUtil;
    _StarCompHolder = holder;
    this->depth = depth;
    this->idx = idx;
    this->orbitShift = orbitShift;
    childs.clear();
    // A negative grade marks the root, which draws its own; a child inherits its parent's grade
    // and now and then redraws it.
    if (parent_grade < 0) {
        _cluster_grade = _cluster_grade_dic[size_t(m.Range(0, 5))];
    } else {
        _cluster_grade = parent_grade;
        if (m.Rate100(kChildGradeChange)) _cluster_grade = _cluster_grade_dic[size_t(m.Range(0, 5))];
    }
    // Shrinks with depth towards a half: 1 at the root, 0.95 at depth 1, 0.905 at depth 2.
    displayScale = 0.5f + 0.5f * std::pow(0.9f, float(depth));

    ObjectPool& pool = ObjectPool::Instance();
    GameObject* ball = pool.GetObj(&transform(), transform().position(), PrefabPath::pylonBall);
    ball->transform().SetLocalScale(glm::vec3(displayScale));
    if (auto* info = ball->GetComponent<PylonBallController>()) info->SetInfo(depth, idx, orbitShift);
    // Registered before the children are built, so a parent precedes its descendants in the list.
    holder->stars.emplace_back(this, ball->ref());

    // Drawn at every depth, even where count does not use it; skipping it there would shift all
    // later draws. At depth 1, a = 5 and idx 4 give ⌊0.8 × 5 × 2.0736⌋ = 8 children, while a = 1
    // and idx 0 give none.
    const int a = m.Range(1, 6);
    const int count = depth == 0 ? m.Range(2, 6)
                      : depth >= maxDepth ? 0
                                          : int(std::floor(std::pow(0.8f, float(depth)) * float(a) *
                                                           std::pow(1.2f, float(idx))));
    childNum = count;
    const int e = OrbitExponent(holder->uniq, depth);
    for (int i = 0; i < count; ++i) {
        // With exponent 0 the rings measure 1500, 4500 and 9000 across, so the gaps widen
        // outwards.
        const float s = std::pow(_cluster_grade, float(e)) * kOrbitUnit * float(i + 1) * float(i + 2);
        GameObject* childObj = pool.GetObj(&transform(), transform().position(), PrefabPath::pylonComp);
        childObj->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        childObj->transform().SetLocalScale(glm::vec3(1.0f));
        auto* child = childObj->GetComponent<StarComp>();
        // The child's whole subtree is drawn before this ring's angle, so moving this call would
        // change every galaxy.
        child->SetAndGen(depth + 1, i, s, holder, _cluster_grade);

        // Stars keep a world scale of 1, so a ring's local scale is its radius's measure.
        GameObject* ring = pool.GetObj(&transform(), transform().position(), PrefabPath::shiftHolder);
        ring->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        ring->transform().SetLocalScale({s, s, 1});
        childObj->transform().SetParent(&ring->transform(), false);
        // Half a unit along x, scaled by s, puts the child s / 2 from the centre; the 1 / s scale
        // then cancels the ring's so that the child's own subtree is not enlarged.
        childObj->transform().SetLocalPosition({0.5f, 0, 0});
        childObj->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        childObj->transform().SetLocalScale({1 / s, 1 / s, 1});
        if (auto* line = ring->GetComponent<LineRenderer>()) {
            const float width = RingWidth(depth, i);
            line->SetWidth(width, width);
            line->SetEnabled(width > 0);  // a ring of no width draws nothing: skip building it
        }
        // Orbits grow with i, so the last ring is the outermost; only the root and its direct
        // children have one that triggers.
        if (auto* shift = ring->GetComponent<ShiftHolder>()) shift->Set(i, holder, depth <= 1 && i == count - 1);
        if (Rotate* spin = SpinOf(*ring)) spin->speed = 0;
        // Turning the ring after the child is attached carries the child to a random whole degree
        // on its orbit.
        ring->transform().SetLocalEulerAngles({0, 0, float(m.Range(0, 360))});
        childs.emplace_back(child);
    }
}

void StarComp::Awake() {
    childs.reserve(mostChildren);
    // Its ball, a ring for each child, and the child on its way from here to its ring.
    transform().ReserveChildren(size_t(mostChildren) + 2);
}

// Deeper stars spin faster and later siblings slower: depth 2 with idx 1 gives 2.25 × 0.5 = 1.125.
float StarComp::SpinSpeed() const { return std::pow(1.5f, float(depth)) * std::pow(0.5f, float(idx)); }

void StarComp::RotateRandom() {
    if (Rotate* spin = SpinOf(gameObject())) spin->speed = SpinSpeed();
    for (const Ref<StarComp>& c : childs) {
        // Delays add up down the tree, so a grandchild may start up to 16 s after this star. The
        // callback holds a Ref, not a pointer, so a star gone by then is skipped.
        rotation.Add(AsyncUtil::Delay(RndUtil::RangeF(0, kMaxChildSpinDelay), [c] {
            if (StarComp* child = c.Get()) child->RotateRandom();
        }));
    }
}

void StarComp::OnDisable() {
    general.StopAll();
    rotation.StopAll();
    if (Rotate* spin = SpinOf(gameObject())) spin->speed = 0;
}

void StarCompHolder::GenByName(const std::string& name) {
    galaxyName = name;
    // A second name given before the build runs replaces the first, so only the latest is built.
    pendingBuild_.Stop();
    pendingBuild_ = AsyncUtil::Asyn([self = Ref<StarCompHolder>(this)] {
        if (StarCompHolder* h = self.Get()) h->GenAfterName();
    });
}

void StarCompHolder::GenAfterName() {
    stars.clear();
    uniq = MathUtilObj::SeedOf(galaxyName);
    mathUtil.emplace(uniq);
    GameObject* root = ObjectPool::Instance().GetObj(&transform(), transform().position(), PrefabPath::pylonComp);
    root->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    root->transform().SetLocalScale(glm::vec3(1.0f));
    auto* star = root->GetComponent<StarComp>();
    star->SetAndGen(0, 0, 0, this, -1);
    starComp = star;
    GalaxyManager::SetPos(*this);
    gos.clear();
    // Copied after the whole tree is built, since SetAndGen fills stars as it recurses.
    for (const auto& [s, ball] : stars) gos.push_back(ball);
    // The riddles draw the same sequence from its start on every visit.
    if (GalaxyRiddleManager* riddles = galaxyRiddleManager()) {
        riddles->GenRiddle(MathUtilObj(uniq));
        riddles->ToRndRiddleInner();
    }
}

GalaxyRiddleManager* StarCompHolder::galaxyRiddleManager() const { return GetComponent<GalaxyRiddleManager>(); }

int StarCompHolder::MaxDepth() const {
    int deepest = 0;
    for (const auto& [s, ball] : stars) {
        if (const StarComp* star = s.Get()) deepest = std::max(deepest, star->depth);
    }
    return deepest;
}

void StarCompHolder::Awake() {
    stars.reserve(starsReserved);
    gos.reserve(starsReserved);
}

void StarCompHolder::Update() { UpdateShine(); }

void StarCompHolder::UpdateShine() {
    const double now = gameObject().engine().time().time;
    // The empty check also protects the random pick and the division by the count below.
    if (gos.empty() || now <= lastShineTime + interShineTime) return;
    // A sparkle is a burst: started, it goes back to its pool when it has played.
    if (GameObject* ball = gos[size_t(RndUtil::Rnd(int(gos.size())))].Get()) {
        GameObject* shine = GenUtil::GenShine(*ball);
        if (auto* burst = shine ? shine->GetComponent<ParticleController>() : nullptr) burst->StartExplosion();
    }
    lastShineTime = now;
    // The wait shrinks as stars or shineWeight grow: 60 stars at weight 1 wait 0 to 1 s, 120 stars
    // at most 0.5 s. The clock restarts even if the chosen ball was gone.
    interShineTime = RndUtil::RangeF(0, kShineRate / float(gos.size())) / shineWeight;
}

void StarCompHolder::OnDisable() {
    // Without this, a build still waiting could fill a holder that has just been switched off.
    pendingBuild_.Stop();
    stars.clear();
    gos.clear();
    starComp.Reset();
    shineWeight = 1;
}

}  // namespace qv
