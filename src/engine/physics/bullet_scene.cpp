#include "engine/physics/bullet_scene.hpp"

#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet_convert.hpp"

namespace qv {

namespace {
Collider& ColliderOf(const btCollisionObject* object) { return *static_cast<Collider*>(object->getUserPointer()); }
}  // namespace

// Asks the filter about every pair and runs the narrow phase itself (Bullet's default near
// callback, less its second filter call), reading each tested pair's overlap straight from it so
// that no contact kept from an earlier step can stand in for this one.
class BulletScene::Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* configuration, const PairFilter& filter)
        : btCollisionDispatcher(configuration), filter_(filter) {
        setNearCallback(&Dispatcher::NearCallback);
    }

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return filter_.ShouldTest(ColliderOf(a), ColliderOf(b));
    }

    std::vector<ShapeTouch>* out = nullptr;

private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
        auto& self = static_cast<Dispatcher&>(dispatcher);
        const btBroadphaseProxy& p0 = *pair.m_pProxy0;
        const btBroadphaseProxy& p1 = *pair.m_pProxy1;
        // The broadphase pairs stretched leaves; most such pairs are apart by their true bounds.
        if (!TestAabbAgainstAabb2(p0.m_aabbMin, p0.m_aabbMax, p1.m_aabbMin, p1.m_aabbMax)) return;
        const auto* a = static_cast<const btCollisionObject*>(p0.m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1.m_clientObject);
        if (!self.needsCollision(a, b)) return;
        btCollisionObjectWrapper wrapA(nullptr, a->getCollisionShape(), a, a->getWorldTransform(), -1, -1);
        btCollisionObjectWrapper wrapB(nullptr, b->getCollisionShape(), b, b->getWorldTransform(), -1, -1);
        if (pair.m_algorithm) {
            self.manifolds_.resize(0);
            pair.m_algorithm->getAllContactManifolds(self.manifolds_);
            for (int i = 0; i < self.manifolds_.size(); ++i) self.manifolds_[i]->clearManifold();
        } else {
            pair.m_algorithm = dispatcher.findAlgorithm(&wrapA, &wrapB, nullptr, BT_CONTACT_POINT_ALGORITHMS);
            if (!pair.m_algorithm) return;
        }
        btManifoldResult result(&wrapA, &wrapB);
        pair.m_algorithm->processCollision(&wrapA, &wrapB, info, &result);
        self.manifolds_.resize(0);
        pair.m_algorithm->getAllContactManifolds(self.manifolds_);
        for (int i = 0; i < self.manifolds_.size(); ++i) {
            const btPersistentManifold& m = *self.manifolds_[i];
            for (int j = 0; j < m.getNumContacts(); ++j) {
                const btManifoldPoint& p = m.getContactPoint(j);
                if (p.getDistance() > 0) continue;  // near, not touching
                self.out->push_back(ShapeTouch{&ColliderOf(m.getBody0()), &ColliderOf(m.getBody1()),
                                          ToGlm(p.getPositionWorldOnB()), ToGlm(p.m_normalWorldOnB)});
                return;
            }
        }
    }

    const PairFilter& filter_;
    btManifoldArray manifolds_;
};

BulletScene::BulletScene(const PairFilter& filter)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<Dispatcher>(configuration_.get(), filter)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      world_(std::make_unique<btCollisionWorld>(dispatcher_.get(), broadphase_.get(), configuration_.get())) {
    // Bounds are brought up to date by hand, for the objects that moved.
    world_->setForceUpdateAllAabbs(false);
    // Stretch each moving leaf ahead of its motion by its own half size, so that a body crossing
    // the sky re-enters the tree every few steps rather than in every one (3x faster with
    // thousands of moving colliders; the extra candidate pairs are cheap to reject).
    broadphase_->m_prediction = 1;
}

BulletScene::~BulletScene() = default;

void BulletScene::Add(btCollisionObject& object) {
    // Nothing here sleeps: every object is tested whenever the broadphase pairs it.
    object.setActivationState(DISABLE_DEACTIVATION);
    world_->addCollisionObject(&object);
}

void BulletScene::Remove(btCollisionObject& object) { world_->removeCollisionObject(&object); }

void BulletScene::UpdateBounds(btCollisionObject& object) { world_->updateSingleAabb(&object); }

void BulletScene::FindTouches(std::vector<ShapeTouch>& out) {
    dispatcher_->out = &out;
    world_->computeOverlappingPairs();
    dispatcher_->dispatchAllCollisionPairs(broadphase_->getOverlappingPairCache(), world_->getDispatchInfo(),
                                           dispatcher_.get());
    dispatcher_->out = nullptr;
}

bool BulletScene::Bounds(glm::vec3& min, glm::vec3& max) const {
    if (world_->getNumCollisionObjects() == 0) return false;
    btVector3 lo, hi;
    broadphase_->getBroadphaseAabb(lo, hi);
    min = ToGlm(lo);
    max = ToGlm(hi);
    return true;
}

}  // namespace qv
