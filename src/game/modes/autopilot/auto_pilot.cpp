#include "game/modes/autopilot/auto_pilot.hpp"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/creatures/attract_move.hpp"
#include "game/creatures/cage_controller.hpp"
#include "game/creatures/danger_dector.hpp"
#include "game/creatures/ghost_sprite_controller.hpp"
#include "game/creatures/guard_elf_controller.hpp"
#include "game/creatures/pylon_controller.hpp"
#include "game/creatures/target_detect4_ghost.hpp"
#include "game/flight/double_joystick_manager.hpp"
#include "game/flight/enegy_controller.hpp"
#include "game/flight/skill_manager.hpp"
#include "game/flight/skills/skills.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

namespace {

// Nothing farther than this is looked at: beyond it the bird has time to see it later. Detours
// are seen as far as the pilot seeks them; chasing wisps from where waves set out, and wisps that
// wait from far enough to fly round them.
constexpr float kSightRange = 90;
constexpr float kWispSight = 140;
constexpr float kSleeperSight = PilotBrain::kSleeperRange;
// A waiting wisp this near is as good as awake.
float WakeSight() { return TargetDetect4Ghost::senseRadiusFactor * float(DangerDector::distance) + 5; }

// How a homing mover turns: its body's angular speed is the angle in degrees times the physics
// step times the turn speed, which grows to its top; a turning-quaternion mover eases its heading
// by twice the turn speed a second.
WispGait GaitOf(const AttractMove& mover) {
    const float perTurn = mover.QuaternionType ? 2.0f : glm::degrees(1.0f) * float(Time::kBaseFixedStep);
    WispGait gait;
    gait.turn = perTurn * mover.zRotateSpeed;
    gait.turnMax = perTurn * mover.MaxRotateSpeed;
    gait.turnGain = perTurn * mover.rotateAccelerate;
    gait.topSpeed = std::max(mover.MaxSpeed, mover.speed);
    return gait;
}

// A wisp drawn off to a pylon or a spirit flies on its way, as far as the bird is concerned.
WispGait WispGaitOf(const AttractMove& mover) {
    WispGait gait = GaitOf(mover);
    gait.chasing = !mover.active || mover.GetTarget() == GameUtil::GetPlayer();
    if (!gait.chasing) gait.turn = gait.turnMax = gait.turnGain = 0;
    return gait;
}

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.y}; }

const ISkill* Slot(const SkillManager& skills, int slot) {
    const auto found = skills.hasSkill.find(slot);
    return found == skills.hasSkill.end() ? nullptr : found->second.get();
}

template <class S>
bool Is(const ISkill* skill) {
    return dynamic_cast<const S*>(skill) != nullptr;
}

TapSkill TapOf(const ISkill* skill) {
    if (Is<SkillLightGhost>(skill)) return TapSkill::Spirit;
    if (Is<SkillPop>(skill)) return TapSkill::Pop;
    if (Is<SkillHide>(skill)) return TapSkill::Hide;
    if (Is<SkillStiffWave>(skill)) return TapSkill::Stiff;
    if (Is<SkillHurtCloud>(skill)) return TapSkill::Cloud;
    if (Is<SkillNormalWave>(skill) || Is<SkillHurtWave>(skill)) return TapSkill::Wave;
    return TapSkill::None;
}

SwipeSkill SwipeOf(const ISkill* skill) {
    if (Is<SkillDash>(skill)) return SwipeSkill::Dash;
    if (Is<SkillWhiteBall>(skill)) return SwipeSkill::ThrowSpirit;
    return SwipeSkill::None;
}

}  // namespace

void AutoPilot::Engage() {
    engaged_ = true;
    touched_ = false;
}

void AutoPilot::Disengage() {
    engaged_ = false;
    DoubleJoystickManager::pilotSteering = false;
}

void AutoPilot::OnDisable() { Disengage(); }

void AutoPilot::FindSightable(const Engine& engine) {
    sightableIn_ = &engine;
    sightableAt_ = engine.ObjectsMadeOrFreed();
    sightable_.clear();
    engine.ForEachObject([this](const GameObject& o) {
        const std::string& tag = o.tag();
        if (tag == TagConstant::Ghost || tag == TagConstant::FlowZone || tag == TagConstant::Pylon ||
            tag == TagConstant::Cage || tag == TagConstant::Crystal || tag == TagConstant::Boost ||
            o.name() == PrefabPath::guardElf)
            sightable_.push_back(&o);
    });
}

void AutoPilot::Look(const GameObject& bird) {
    const Engine& engine = bird.engine();
    if (sightableIn_ != &engine || sightableAt_ != engine.ObjectsMadeOrFreed()) FindSightable(engine);
    PilotView& view = view_;
    const glm::vec3 at = bird.transform().position();
    view.bird = Flat(at);
    const Rigidbody* body = bird.GetComponent<Rigidbody>();
    view.birdVelocity = body ? Flat(body->velocity) : glm::vec2(0);
    view.gems.Clear();
    view.boosts.Clear();
    view.wisps.Clear();
    view.flows.Clear();
    view.detours.Clear();
    view.guards.Clear();
    view.sleepers.Clear();
    view.pylons.Clear();
    const float wakeSight = WakeSight();
    auto see = [&view, wakeSight](const GameObject& o) {
        // Everything looked at is active; most wait switched off in their pools.
        if (!o.activeSelf()) return;
        const std::string& tag = o.tag();
        if (tag == TagConstant::Ghost) {
            if (!o.activeInHierarchy()) return;
            const glm::vec2 flat = Flat(o.transform().position());
            const float d = glm::length(flat - view.bird);
            if (d > kSleeperSight) return;
            const GhostSpriteController* ghost = o.GetComponent<GhostSpriteController>();
            const AttractMove* mover = ghost ? ghost->mover() : nullptr;
            WispGait gait = mover ? WispGaitOf(*mover) : WispGait{};
            if (ghost) gait.strength = ghost->GetType();
            // One that does not chase yet wakes only when the bird comes within its senses.
            if (mover && !mover->active && d > wakeSight) {
                view.sleepers.Add(flat);
                return;
            }
            if (d > kWispSight) return;
            const Rigidbody* body = o.GetComponent<Rigidbody>();
            view.wisps.Add(flat, body ? Flat(body->velocity) : glm::vec2(0), gait);
            return;
        }
        if (tag == TagConstant::FlowZone) {
            if (!o.activeInHierarchy()) return;
            const glm::vec2 flat = Flat(o.transform().position());
            if (glm::length(flat - view.bird) > kSightRange) return;
            // The wind is the velocity of the body the zone rides on.
            const Transform* parent = o.transform().parent();
            const Rigidbody* wind = parent ? parent->gameObject().GetComponent<Rigidbody>() : nullptr;
            view.flows.Add(flat, wind ? Flat(wind->velocity) : glm::vec2(0));
            return;
        }
        if (tag == TagConstant::Pylon) {
            const PylonController* pylon = o.GetComponent<PylonController>();
            if (!pylon || !o.activeInHierarchy()) return;
            const glm::vec2 flat = Flat(o.transform().position());
            if (glm::length(flat - view.bird) <= PilotBrain::kRefugeRange) view.pylons.Add(flat, pylon->Health());
            return;
        }
        // A cage itself (not the root it hangs on), and a guard spirit that waits for the bird.
        const bool cage = tag == TagConstant::Cage && o.GetComponent<CageController>();
        const bool guard = o.name() == PrefabPath::guardElf;
        if (cage || guard) {
            if (!o.activeInHierarchy()) return;
            const auto* g = o.GetComponent<GuardElfController>();
            if (g && (g->collectMode || g->away())) return;
            const glm::vec2 flat = Flat(o.transform().position());
            if (glm::length(flat - view.bird) > PilotBrain::kDetourRange) return;
            if (!guard) {
                view.detours.Add(flat);
                return;
            }
            const Rigidbody* body = o.GetComponent<Rigidbody>();
            const AttractMove* mover = g ? g->mover() : nullptr;
            const GameObject* gem = g ? g->target() : nullptr;
            view.guards.Add(flat, body ? Flat(body->velocity) : glm::vec2(0), gem ? Flat(gem->transform().position()) : flat,
                            mover ? GaitOf(*mover) : WispGait{});
            return;
        }
        PilotView::Points* into = nullptr;
        if (tag == TagConstant::Crystal) into = &view.gems;
        else if (tag == TagConstant::Boost) into = &view.boosts;
        if (!into || !o.activeInHierarchy()) return;
        const glm::vec2 flat = Flat(o.transform().position());
        if (glm::length(flat - view.bird) <= kSightRange) into->Add(flat);
    };
    for (const GameObject* o : sightable_) {
        if (!o->destroying()) see(*o);
    }
    const EnegyController* energy = bird.GetComponentInChildren<EnegyController>(true);
    view.energy = energy ? energy->GetEnegy() : 0;
    view.maxEnergy = energy ? energy->GetMaxEnegy() : 1;
    const SkillManager* skills = SkillManager::Instance();
    view.tap = skills ? TapOf(Slot(*skills, SkillConstant::SkillClick)) : TapSkill::None;
    view.swipe = skills ? SwipeOf(Slot(*skills, SkillConstant::SkillSwipe)) : SwipeSkill::None;
}

glm::vec2 AutoPilot::ScreenDirection(glm::vec2 world) {
    // The inverse of the camera's turn that the strategy applies to every gesture.
    const float radians = -glm::radians(GameUtil::GetFeedAngle());
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {world.x * c - world.y * s, world.x * s + world.y * c};
}

void AutoPilot::Update() {
    if (!engaged_) return;
    GameObject* bird = GameUtil::GetPlayer();
    // The finger is down exactly while there is a bird to steer.
    DoubleJoystickManager::pilotSteering = bird != nullptr;
    if (!bird) return;
    if (Time::Get().frameCount % kLookEvery == 0) {
        Look(*bird);
        choice_ = PilotBrain::Decide(view_);
    }
    Act(choice_);
}

void AutoPilot::Act(const PilotChoice& choice) {
    if (!touched_) {
        strategy_.OnTouch();
        touched_ = true;
    }
    const double now = Time::Get().time;
    if (choice.tap && now - lastTap_ >= kTapInterval) {
        lastTap_ = now;
        strategy_.OnClick();
    } else if (choice.swipe && now - lastTap_ >= kTapInterval) {
        lastTap_ = now;
        strategy_.Swipe(ScreenDirection(*choice.swipe));
    }
    const glm::vec2 screen = ScreenDirection(choice.steer);
    strategy_.OnDrag(screen);
    strategy_.OnDragConti(screen);
}

}  // namespace qv
