#include "engine/physics/physics_world.hpp"

#include <stdexcept>
#include <string>

#include <btBulletCollisionCommon.h>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace qv {

PhysicsWorld::PhysicsWorld() : scene_(*this) {
    // As many touches as the tracker keeps pairs: a step's list does not grow in play.
    touches_.reserve(2048);
    // A busy sky's colliders and bodies switched on at once, so that a new high in play finds room.
    colliders_.reserve(8192);
    bodies_.reserve(4096);
}

template <class T>
void PhysicsWorld::SwapRemove(std::vector<T*>& list, size_t index) {
    list[index] = list.back();
    list[index]->worldIndex_ = index;
    list.pop_back();
}

PhysicsWorld::~PhysicsWorld() {
    // The engine tears objects down before its systems; anything still here is cut loose.
    for (auto* list : {&colliders_, &parked_}) {
        for (Collider* c : *list) CutLoose(*c);
    }
    for (Rigidbody* b : bodies_) b->world_ = nullptr;
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (!LayerCollisionMatrix::Valid(a) || !LayerCollisionMatrix::Valid(b)) {
        throw std::out_of_range("physics layers are 0 to 31, not " + std::to_string(a) + " and " + std::to_string(b));
    }
    if (matrix_.Set(a, b, collide)) filtersChanged_ = true;
}

BulletScene::Filter PhysicsWorld::FilterFor(Collider& c) const {
    c.filterLayer_ = c.gameObject().layer();
    return {LayerCollisionMatrix::Bit(c.filterLayer_), matrix_.Row(c.filterLayer_)};
}

// ---------------------------------------------------------------- membership

void PhysicsWorld::Register(Collider& c) {
    if (c.world_) return;
    const bool parked = c.home_ == this;
    if (parked) SwapRemove(parked_, c.worldIndex_);
    c.world_ = this;
    c.home_ = this;
    c.serial_ = nextSerial_++;
    c.worldIndex_ = colliders_.size();
    colliders_.push_back(&c);
    AttachBody(c);
    c.Sync(true);
    if (parked) scene_.Unpark(*c.object_, FilterFor(c));
    else scene_.Add(*c.object_, FilterFor(c));
    c.proxy_ = c.object_->getBroadphaseHandle();
}

void PhysicsWorld::Unregister(Collider& c) {
    if (c.world_ != this) return;
    contacts_.Leave(c);
    // Pooled objects are switched off and on all the time: parked, the collider comes back
    // without its Bullet proxy being freed and made again.
    scene_.Park(*c.object_);
    SwapRemove(colliders_, c.worldIndex_);
    c.worldIndex_ = parked_.size();
    parked_.push_back(&c);
    c.world_ = nullptr;
    c.body_ = nullptr;
}

void PhysicsWorld::Forget(Collider& c, bool tell) {
    if (c.home_ == this) {
        if (c.world_ == this) {
            contacts_.Leave(c);
            SwapRemove(colliders_, c.worldIndex_);
        } else {
            SwapRemove(parked_, c.worldIndex_);
        }
        CutLoose(c);
    }
    // A scene being torn down tells nobody: everything it touched goes with it.
    contacts_.Forget(c, tell && !unloading_);
}

void PhysicsWorld::CutLoose(Collider& c) {
    scene_.Remove(*c.object_);
    c.proxy_ = nullptr;
    c.world_ = nullptr;
    c.home_ = nullptr;
    c.body_ = nullptr;
}

void PhysicsWorld::Register(Rigidbody& b) {
    if (b.world_) return;
    b.world_ = this;
    b.worldIndex_ = bodies_.size();
    bodies_.push_back(&b);
    RefreshBodies(b.transform());
}

void PhysicsWorld::Unregister(Rigidbody& b) {
    if (b.world_ != this) return;
    SwapRemove(bodies_, b.worldIndex_);
    b.world_ = nullptr;
    RefreshBodies(b.transform());
}

void PhysicsWorld::AttachBody(Collider& c) const {
    c.body_ = FindBody(c);
    c.bodyParent_ = c.transform().parent();
}

Rigidbody* PhysicsWorld::FindBody(const Collider& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            auto* body = dynamic_cast<Rigidbody*>(component.get());
            if (body && body->world_ == this) return body;
        }
    }
    return nullptr;
}

void PhysicsWorld::RefreshBodies(Transform& subtree) {
    for (const auto& component : subtree.gameObject().components()) {
        auto* c = dynamic_cast<Collider*>(component.get());
        if (c && c->world_ == this) AttachBody(*c);
    }
    for (Transform* child : subtree.children()) RefreshBodies(*child);
}

bool PhysicsWorld::ShouldTest(const Collider& a, const Collider& b) const {
    const Rigidbody* ba = a.body_;
    const Rigidbody* bb = b.body_;
    if (ba == bb) return false;  // both without a body, or parts of one body
    if (!matrix_.Collides(a.gameObject().layer(), b.gameObject().layer())) return false;
    if (a.isTrigger || b.isTrigger) return true;
    return (ba && !ba->isKinematic) || (bb && !bb->isKinematic);
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::SyncColliders() {
    const bool refilterAll = filtersChanged_;
    filtersChanged_ = false;
    for (Collider* c : colliders_) {
        // Moved to another parent while enabled: it may belong to another body now.
        if (c->transform().parent() != c->bodyParent_) AttachBody(*c);
        if (refilterAll || c->gameObject().layer() != c->filterLayer_) {
            scene_.Refilter(*c->object_, FilterFor(*c));
            c->proxy_ = c->object_->getBroadphaseHandle();  // a new one on another layer
        }
        // One that did not move is left alone: the broadphase moves it to its tree of still
        // proxies, and back once it moves (their nodes come from Bullet's slabs, not the heap).
        if (c->Sync(false)) {
            btVector3 min, max;
            c->Bounds(min, max);
            scene_.SetBounds(*c->proxy_, min, max);
        }
    }
}

void PhysicsWorld::OnFixedStep(double dt) {
    unloading_ = false;
    for (Rigidbody* b : bodies_) b->Step(float(dt));
    SyncColliders();
    touches_.clear();
    scene_.FindTouches(touches_);
    contacts_.Step(touches_);
}

void PhysicsWorld::OnFrame() { unloading_ = false; }

void PhysicsWorld::OnSceneUnloading(int) { unloading_ = true; }



}  // namespace qv
