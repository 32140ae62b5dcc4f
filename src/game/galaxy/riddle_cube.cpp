#include "game/galaxy/riddle_cube.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/tween/tween.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/movers.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/tag_constant.hpp"
#include "game/galaxy/relation_line_sprite.hpp"
#include "game/galaxy/riddle_holder.hpp"

namespace qv {

namespace {
// The touch box and the look are parts of the crystal's own object tree, found per use: a
// pooled object's handles change with every use.
RiddleCubeShowController* LookOf(const GameObject& cube) {
    return cube.GetComponentInChildren<RiddleCubeShowController>(true);
}
Collider* TouchBoxOf(const GameObject& cube) {
    Transform* area = cube.transform().Find("RiddleTouchArea");
    return area ? area->gameObject().GetComponent<Collider>() : nullptr;
}
// The line's flight, its life and the next step's delay are each a draw of their own.
float RippleStepTime() { return RndUtil::RangeF(0.5f, 1.5f) * RiddleCube::relation_move_time; }
}  // namespace

void RiddleCube::SetRiddleHolder(RiddleHolder* holder) { _riddleHolder = holder; }

void RiddleCube::OnEnable() {
    nbs.clear();
    transform().SetLocalScale(glm::vec3(1.0f));
    CloseTouch(false);
    stateLight = true;
    Show();
}

void RiddleCube::OnDisable() {
    c_set.StopAll();
    c_set = RoutineList();
}

void RiddleCube::AddNb(RiddleCube* cube, bool both) {
    if (!cube || cube == this) return;
    if (std::find(nbs.begin(), nbs.end(), Ref<RiddleCube>(cube)) == nbs.end()) nbs.emplace_back(cube);
    if (both) cube->AddNb(this, false);
}

void RiddleCube::Show() {
    if (RiddleCubeShowController* look = LookOf(gameObject())) look->Show(stateLight);
}

void RiddleCube::TurnSelf() {
    stateLight = !stateLight;
    Show();
}

void RiddleCube::TurnOri(bool effectAndCheck) {
    TurnSelf();
    for (const Ref<RiddleCube>& nb : nbs) {
        if (RiddleCube* cube = nb.Get()) cube->TurnSelf();
    }
    if (!effectAndCheck) return;
    const double now = gameObject().engine().time().time;
    if (now - receiveTime > rippleCoolDown) {
        receiveTime = now;
        ReceiveByStrength(touchStrength);
    }
    c_set.Add(AsyncUtil::Asyn([holder = _riddleHolder] {
        if (RiddleHolder* h = holder.Get()) h->CheckAndDo();
    }));
}

void RiddleCube::ReceiveByStrength(int strength) {
    if (strength <= 0 || strength - 1 <= 0) return;
    for (const Ref<RiddleCube>& nbRef : nbs) {
        RiddleCube* nb = nbRef.Get();
        if (!nb) continue;
        GameObject* line = GenUtil::GenRelationLine(transform().position());
        Tween::Move(line->transform(), nb->transform().position(), RippleStepTime());
        // The line's end is its own: a crystal recycled before it (its riddle solved) would
        // otherwise leave it lit for good.
        if (auto* sprite = line->GetComponent<RelationLineSprite>()) {
            sprite->Clean();
            sprite->SetDimLine(strength - 1, relation_line_dura_time);
            sprite->RecycleAfter(RippleStepTime() + relation_line_dura_time);
        }
        c_set.Add(AsyncUtil::Delay(RippleStepTime(), [nbRef, strength] {
            if (RiddleCube* n = nbRef.Get()) n->ReceiveByStrength(strength - 1);
        }));
    }
}

void RiddleCube::CloseTouch(bool close) {
    stopShowRelation = close;
    if (Collider* box = TouchBoxOf(gameObject())) box->SetEnabled(!close);
}

void RiddleTouch::OnTouch() {
    if (auto* cube = gameObject().GetComponentInParent<RiddleCube>()) cube->TurnOri(true);
}

void RiddleCubeShowController::OnEnable() {
    if (Transform* spin = transform().Find("Spin")) {
        if (auto* rotate = spin->gameObject().GetComponent<Rotate>()) rotate->speed = RndUtil::RangeF(-20, 20);
    }
}

void RiddleCubeShowController::Show(bool stateLight) {
    Transform* spin = transform().Find("Spin");
    const Transform& parts = spin ? *spin : transform();
    if (Transform* on = parts.Find("on")) on->gameObject().SetActive(stateLight);
    if (Transform* off = parts.Find("off")) off->gameObject().SetActive(!stateLight);
}

void RiddleCubeShowController::HitByWave(GameObject& wave) {
    // The wave goes back whole, through its recycle root when its collider is one of its parts.
    ObjectPool::Instance().RecycleComposite(wave);
    if (auto* cube = gameObject().GetComponentInParent<RiddleCube>()) cube->TurnOri(true);
}

void RiddleCubeShowController::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag(TagConstant::SmallWave)) HitByWave(other.gameObject());
}

}  // namespace qv
