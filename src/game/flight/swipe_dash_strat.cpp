/*
 * Gestures become calls on the bird's action facade or on the skill manager. Each handler first
 * asks Interactive, then looks its target up afresh and does nothing when there is none, so no
 * pointer to a bird is held between gestures. Drags and swipes have their direction turned by Feed
 * first.
 */
#include "game/flight/swipe_dash_strat.hpp"

#include "engine/core/engine.hpp"
#include "game/flight/skill_manager.hpp"
#include "game/flight/sprite_act_manager.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/pause_manager.hpp"

namespace qv {

bool SwipeDashStrat::Interactive() { return !interact_disable && !PauseManager::Instance().GetPaused(); }

RoutineHandle SwipeDashStrat::DisableInteraction(double seconds, GameObject& owner) {
    interact_disable = true;
    // The flag is static and shared by all users. Stopping the returned handle early also cancels
    // the re-enable, so the caller must then clear the flag itself.
    return owner.engine().scheduler().After(
        seconds, [] { interact_disable = false; }, TimeKind::Scaled, ObjectRef(&owner));
}

SpriteActManager* SwipeDashStrat::Actor() {
    GameObject* bird = GameUtil::GetPlayer();
    return bird ? bird->GetComponentInChildren<SpriteActManager>(true) : nullptr;
}

glm::vec2 SwipeDashStrat::Feed(glm::vec2 dir) {
    const glm::vec3 world = GameUtil::CameraAngleFeed(dir);
    return {world.x, world.y};
}

void SwipeDashStrat::OnTouch() {
    if (!Interactive()) return;
    if (SpriteActManager* actor = Actor()) actor->TryPrepareAct();
}

void SwipeDashStrat::OnOffTouch() {
    // Lifting the finger halts the bird only near a riddle; elsewhere it keeps flying, and a
    // double click is the way to stop it.
    if (!Interactive() || !GameManager::Instance().NearRiddle()) return;
    if (SpriteActManager* actor = Actor()) actor->StopMove();
}

void SwipeDashStrat::OnDoubleClick() {
    if (!Interactive()) return;
    if (SpriteActManager* actor = Actor()) actor->StopMove();
}

void SwipeDashStrat::OnClick() {
    if (!Interactive()) return;
    // A tap has no direction, so the skill gets a zero vector.
    if (SkillManager* skills = SkillManager::Instance()) skills->UserSkill(SkillConstant::SkillClick, {0, 0});
}

void SwipeDashStrat::OnDrag(glm::vec2 dir) {
    if (!Interactive()) return;
    if (SpriteActManager* actor = Actor()) actor->Move(Feed(dir));
}

void SwipeDashStrat::Swipe(glm::vec2 dir) {
    if (!Interactive()) return;
    if (SkillManager* skills = SkillManager::Instance()) skills->UserSkill(SkillConstant::SkillSwipe, Feed(dir));
}

void SwipeDashStrat::OnDragConti(glm::vec2 dir) {
    if (!Interactive()) return;
    if (SpriteActManager* actor = Actor()) actor->MoveConti(Feed(dir));
}

}  // namespace qv
