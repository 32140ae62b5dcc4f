/*
 * Turns trigger contacts into targets for a flow's FlowMove. The trigger callbacks fill poses and
 * Update draws on it: the forward eye prefers an exact zone it holds and otherwise asks Search,
 * while the backward eye picks a candidate once per interval through Choose. OnEnable finds the
 * mover and clears what an earlier use left behind.
 */
#include "game/modes/flow/flow_detectors.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/tag_constant.hpp"
#include "game/creatures/flow_movers.hpp"
#include "game/modes/flow/flow_parts.hpp"

namespace qv {

namespace {

constexpr double kExactHold = 1;

// Searching from the parent down also finds a mover that sits beside the detector rather than
// under it.
FlowMove* MoveUnderParent(const Component& detector) {
    const Transform* parent = detector.transform().parent();
    const GameObject& root = parent ? parent->gameObject() : detector.gameObject();
    return root.GetComponentInChildren<FlowMove>(true);
}

bool Alive(GameObject* o) { return o && o->activeInHierarchy(); }

double Now() { return Time::Get().time; }

}  // namespace

void FlowPosDetector::OnEnable() {
    poses.clear();
    // The far-away marker gives Search something to return before a nearer marker is met.
    poses.emplace_back(FlowPos::FarAway());
    ExactTarget.Reset();
    _FlowMove = MoveUnderParent(*this);
}

void FlowPosDetector::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag(TagConstant::FlowPos)) poses.emplace_back(&other.gameObject());
}

void FlowPosDetector::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag(TagConstant::FlowPos)) return;
    GameObject* gone = &other.gameObject();
    std::erase_if(poses, [gone](const ObjectRef& r) { return r.Get() == gone; });
}

void FlowPosDetector::OnTriggerStay(Collider& other) {
    GameObject& zone = other.gameObject();
    // A zone already held is not stamped again, so staying inside does not stretch the hold; once
    // Update lets go, the next contact can take it anew.
    if (ExactTarget.Get() || !zone.CompareTag(TagConstant::FlowPosExactTargetZone) || !zone.activeInHierarchy()) return;
    ExactTarget = &zone;
    lastExactTargetTime = Now();
}

GameObject* FlowPosDetector::Search() {
    const float ahead = transform().position().y + y_minDistance;
    // With the detector at y 100 and y_minDistance 20, a marker at 119 goes and one at 120 stays.
    // The loop below relies on this pass to dereference the rest unchecked.
    std::erase_if(poses, [ahead](const ObjectRef& r) {
        GameObject* o = r.Get();
        return !Alive(o) || o->transform().position().y < ahead;
    });
    GameObject* best = nullptr;
    for (const ObjectRef& r : poses) {
        GameObject* o = r.Get();
        if (!best || o->transform().position().y < best->transform().position().y) best = o;
    }
    return best;
}

void FlowPosDetector::Update() {
    if (ExactTarget.Get() && Now() - lastExactTargetTime > kExactHold) ExactTarget.Reset();
    FlowMove* move = _FlowMove.Get();
    if (!move) return;
    if (GameObject* exact = ExactTarget.Get()) {
        move->SetTarget(exact);
    } else if (GameObject* found = Search()) {
        move->SetTarget(found);
    }
}

void FlowPosDetectorBackWard::Start() { _interval = float(RndUtil::Range(2, 4)); }

void FlowPosDetectorBackWard::OnEnable() {
    poses.clear();
    ExactTarget.Reset();
    // Counting from now puts the first choice a full interval after enabling.
    lastExactTargetTime = Now();
    _flowMove = MoveUnderParent(*this);
}

// No exit handler undoes this: a zone stays a candidate after contact ends, until Choose drops it.
void FlowPosDetectorBackWard::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag(TagConstant::FlowPosExactTargetZone)) poses.emplace_back(&other.gameObject());
}

bool FlowPosDetectorBackWard::Keeps(const GameObject& marker) const {
    // Seen from y 500, a zone at 300 is kept and one at 301 is dropped.
    return marker.transform().position().y <= transform().position().y - kBehind;
}

bool FlowPosDetectorDisturb::Keeps(const GameObject&) const { return true; }

void FlowPosDetectorBackWard::Choose() {
    std::erase_if(poses, [this](const ObjectRef& r) {
        GameObject* o = r.Get();
        return !Alive(o) || !Keeps(*o);
    });
    if (poses.empty()) return;
    GameObject* pick = poses[size_t(RndUtil::Rnd(int(poses.size())))].Get();
    ExactTarget = pick;
    if (FlowMove* move = _flowMove.Get()) move->SetTarget(pick);
}

void FlowPosDetectorBackWard::Update() {
    if (Now() - lastExactTargetTime < _interval) return;
    lastExactTargetTime = Now();
    Choose();
}

}  // namespace qv
