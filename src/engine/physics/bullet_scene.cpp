#include "engine/physics/bullet_scene.hpp"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet_convert.hpp"
#include "engine/physics/bullet_memory.hpp"
#include "engine/physics/layered_broadphase.hpp"

namespace qv {

namespace {
Collider& ColliderOf(const btCollisionObject* object) { return *static_cast<Collider*>(object->getUserPointer()); }

// Spheres against spheres and boxes are most of the sky's pairs. Bullet sends a sphere and a box
// through its general convex test, and through the costly penetration search whenever a sphere
// sits inside a large trigger box; both are simple to answer exactly. Fills the touch point on b
// and the normal on b (from b toward a), as Bullet reports them; false when the pair is another
// kind, so Bullet answers it.
struct AnalyticTouch {
    bool handled = false;
    bool touching = false;
    btVector3 pointOnB{0, 0, 0};
    btVector3 normalOnB{0, 0, 1};
};

// The point of the box nearest to p, and whether p is inside it (then the normal of the nearest face).
btVector3 ClosestOnBox(const btBoxShape& box, const btTransform& frame, const btVector3& p, bool& inside,
                       btVector3& insideNormal) {
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btVector3 local = frame.invXform(p);
    btVector3 clamped = local;
    inside = true;
    for (int i = 0; i < 3; ++i) {
        if (local[i] < -half[i] || local[i] > half[i]) inside = false;
        clamped[i] = btClamped(local[i], -half[i], half[i]);
    }
    if (inside) {
        int axis = 0;
        btScalar least = BT_LARGE_FLOAT;
        for (int i = 0; i < 3; ++i) {
            const btScalar depth = half[i] - btFabs(local[i]);
            if (depth < least) {
                least = depth;
                axis = i;
            }
        }
        btVector3 n(0, 0, 0);
        n[axis] = local[axis] >= 0 ? 1 : -1;
        clamped[axis] = n[axis] * half[axis];
        insideNormal = frame.getBasis() * n;
    }
    return frame * clamped;
}

btVector3 Direction(const btVector3& v, const btVector3& fallback) {
    const btScalar length = v.length();
    return length > SIMD_EPSILON ? v / length : fallback;
}

AnalyticTouch SphereTouch(const btCollisionObject& a, const btCollisionObject& b) {
    AnalyticTouch t;
    const btCollisionShape* sa = a.getCollisionShape();
    const btCollisionShape* sb = b.getCollisionShape();
    const bool sphereA = sa->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    const bool sphereB = sb->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    const bool boxA = sa->getShapeType() == BOX_SHAPE_PROXYTYPE;
    const bool boxB = sb->getShapeType() == BOX_SHAPE_PROXYTYPE;
    if (sphereA && sphereB) {
        const btScalar ra = static_cast<const btSphereShape*>(sa)->getRadius();
        const btScalar rb = static_cast<const btSphereShape*>(sb)->getRadius();
        const btVector3 ca = a.getWorldTransform().getOrigin();
        const btVector3 cb = b.getWorldTransform().getOrigin();
        t.handled = true;
        t.normalOnB = Direction(ca - cb, btVector3(1, 0, 0));
        t.touching = (ca - cb).length() - (ra + rb) <= 0;
        t.pointOnB = cb + t.normalOnB * rb;
    } else if (sphereA && boxB) {
        const btScalar ra = static_cast<const btSphereShape*>(sa)->getRadius();
        const btVector3 ca = a.getWorldTransform().getOrigin();
        bool inside = false;
        btVector3 faceNormal(0, 0, 1);
        const btVector3 q = ClosestOnBox(*static_cast<const btBoxShape*>(sb), b.getWorldTransform(), ca, inside, faceNormal);
        t.handled = true;
        t.touching = inside || (ca - q).length() <= ra;
        t.normalOnB = inside ? faceNormal : Direction(ca - q, faceNormal);
        t.pointOnB = q;
    } else if (boxA && sphereB) {
        const btScalar rb = static_cast<const btSphereShape*>(sb)->getRadius();
        const btVector3 cb = b.getWorldTransform().getOrigin();
        bool inside = false;
        btVector3 faceNormal(0, 0, 1);
        const btVector3 q = ClosestOnBox(*static_cast<const btBoxShape*>(sa), a.getWorldTransform(), cb, inside, faceNormal);
        t.handled = true;
        t.touching = inside || (q - cb).length() <= rb;
        // From the sphere toward the box: out of the box's face when the centre is inside it.
        t.normalOnB = inside ? -faceNormal : Direction(q - cb, -faceNormal);
        t.pointOnB = cb + t.normalOnB * rb;
    }
    return t;
}
}  // namespace

// Asks the filter about every pair and runs the narrow phase itself (Bullet's default near
// callback, less its second filter call), reading each tested pair's overlap straight from it so
// that no contact kept from an earlier step can stand in for this one.
class BulletScene::Dispatcher final : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* configuration, const PairFilter& filter)
        : btCollisionDispatcher(configuration), filter_(filter) {
        setNearCallback(&Dispatcher::NearCallback);
        // The list of live contact manifolds, with room for a busy sky's touching pairs: a new
        // high in play would grow it.
        m_manifoldsPtr.reserve(kManifoldsAhead);
        manifolds_.reserve(kManifoldsAhead);
    }

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return filter_.ShouldTest(ColliderOf(a), ColliderOf(b));
    }

    // The step's one walk over the broadphase's pairs: each pair is tested, and a pair that a
    // parked proxy is in is dropped on the way.
    void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info, btDispatcher*) override {
        PairWalk walk(*this, info);
        pairs->processAllOverlappingPairs(&walk, this, info);
    }

    std::vector<ShapeTouch>* out = nullptr;

private:
    struct PairWalk final : btOverlapCallback {
        PairWalk(Dispatcher& dispatcher, const btDispatcherInfo& info) : dispatcher(dispatcher), info(info) {}
        bool processOverlap(btBroadphasePair& pair) override {
            if (Parked(*pair.m_pProxy0) || Parked(*pair.m_pProxy1)) return true;
            NearCallback(pair, dispatcher, info);
            return false;
        }
        Dispatcher& dispatcher;
        const btDispatcherInfo& info;
    };

    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
        auto& self = static_cast<Dispatcher&>(dispatcher);
        const btBroadphaseProxy& p0 = *pair.m_pProxy0;
        const btBroadphaseProxy& p1 = *pair.m_pProxy1;
        // The broadphase pairs stretched leaves; most such pairs are apart by their true bounds.
        if (!TestAabbAgainstAabb2(p0.m_aabbMin, p0.m_aabbMax, p1.m_aabbMin, p1.m_aabbMax)) return;
        const auto* a = static_cast<const btCollisionObject*>(p0.m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1.m_clientObject);
        if (!self.needsCollision(a, b)) return;
        if (const AnalyticTouch touch = SphereTouch(*a, *b); touch.handled) {
            if (touch.touching)
                self.out->push_back(ShapeTouch{&ColliderOf(a), &ColliderOf(b), ToGlm(touch.pointOnB), ToGlm(touch.normalOnB)});
            return;
        }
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

    static constexpr int kManifoldsAhead = 2048;
    const PairFilter& filter_;
    btManifoldArray manifolds_;
};

BulletScene::BulletScene(const PairFilter& filter)
    : configuration_((BulletMemory::Install(), std::make_unique<btDefaultCollisionConfiguration>())),
      dispatcher_(std::make_unique<Dispatcher>(configuration_.get(), filter)),
      broadphase_(std::make_unique<LayeredBroadphase>()),
      world_(std::make_unique<btCollisionWorld>(dispatcher_.get(), broadphase_.get(), configuration_.get())) {
    // Bounds are brought up to date by hand, for the objects that moved.
    world_->setForceUpdateAllAabbs(false);
    // Stretch each moving leaf ahead of its motion by its own half size, so that a body crossing
    // the sky re-enters the tree every few steps rather than in every one (3x faster with
    // thousands of moving colliders; the extra candidate pairs are cheap to reject).
    broadphase_->SetPrediction(1);
}

BulletScene::~BulletScene() = default;

void BulletScene::Add(btCollisionObject& object, Filter filter) {
    // Nothing here sleeps: every object is tested whenever the broadphase pairs it.
    object.setActivationState(DISABLE_DEACTIVATION);
    object.setUserIndex(kInPlay);
    world_->addCollisionObject(&object, int(filter.layerBit), int(filter.touches));
}

void BulletScene::Remove(btCollisionObject& object) {
    // Bullet frees a proxy from its tree: a stored one goes back in first.
    const int place = object.getUserIndex();
    if (place == kStored) PutBackInTree(object);
    else if (place == kParking) std::erase(parking_, &object);
    object.setUserIndex(kInPlay);
    world_->removeCollisionObject(&object);
}

void BulletScene::Park(btCollisionObject& object) {
    btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    proxy.m_collisionFilterGroup = 0;
    proxy.m_collisionFilterMask = 0;
    if (object.getUserIndex() != kInPlay) return;
    object.setUserIndex(kParking);
    parking_.push_back(&object);
}

void BulletScene::Unpark(btCollisionObject& object, Filter filter) {
    if (object.getUserIndex() == kStored) PutBackInTree(object);
    // A proxy parked since the last step is still in its tree: its entry in parking_ is skipped.
    object.setUserIndex(kInPlay);
    world_->updateSingleAabb(&object);
    Refilter(object, filter);
}

void BulletScene::Refilter(btCollisionObject& object, Filter filter) {
    if (LayeredBroadphase::PartOf(int(filter.layerBit)) != object.getUserIndex2()) {
        // Another layer's trees: a new proxy there, paired as it is made.
        world_->removeCollisionObject(&object);
        world_->addCollisionObject(&object, int(filter.layerBit), int(filter.touches));
        return;
    }
    auto& proxy = static_cast<btDbvtProxy&>(*object.getBroadphaseHandle());
    proxy.m_collisionFilterGroup = int(filter.layerBit);
    proxy.m_collisionFilterMask = int(filter.touches);
    broadphase_->PairEverywhere(proxy);
}

namespace {
// The broadphase's lists of proxies by stage, linked through links[0] (previous) and links[1].
void Unlink(btDbvtProxy& proxy, btDbvtProxy*& list) {
    if (proxy.links[0]) proxy.links[0]->links[1] = proxy.links[1];
    else list = proxy.links[1];
    if (proxy.links[1]) proxy.links[1]->links[0] = proxy.links[0];
    proxy.links[0] = proxy.links[1] = nullptr;
}

void Link(btDbvtProxy& proxy, btDbvtProxy*& list) {
    proxy.links[0] = nullptr;
    proxy.links[1] = list;
    if (list) list->links[0] = &proxy;
    list = &proxy;
}
}  // namespace

void BulletScene::TakeOutOfTree(btCollisionObject& object) {
    auto& proxy = static_cast<btDbvtProxy&>(*object.getBroadphaseHandle());
    const bool still = proxy.stage == btDbvtBroadphase::STAGECOUNT;  // in the tree of still proxies
    btDbvtBroadphase& part = broadphase_->PartOf(proxy);
    part.m_sets[still ? 1 : 0].remove(proxy.leaf);
    proxy.leaf = nullptr;
    Unlink(proxy, part.m_stageRoots[proxy.stage]);
    object.setUserIndex(kStored);
}

void BulletScene::PutBackInTree(btCollisionObject& object) {
    auto& proxy = static_cast<btDbvtProxy&>(*object.getBroadphaseHandle());
    btDbvtBroadphase& part = broadphase_->PartOf(proxy);
    proxy.leaf = part.m_sets[0].insert(btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax), &proxy);
    proxy.stage = part.m_stageCurrent;
    Link(proxy, part.m_stageRoots[proxy.stage]);
    broadphase_->NotePopulated(object.getUserIndex2());
}

bool BulletScene::Parked(const btBroadphaseProxy& proxy) { return proxy.m_collisionFilterGroup == 0; }

void BulletScene::SetBounds(btBroadphaseProxy& proxy, const btVector3& min, const btVector3& max) {
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    broadphase_->setAabb(&proxy, min - threshold, max + threshold, dispatcher_.get());
}

void BulletScene::FindTouches(std::vector<ShapeTouch>& out) {
    dispatcher_->out = &out;
    world_->computeOverlappingPairs();
    dispatcher_->dispatchAllCollisionPairs(broadphase_->getOverlappingPairCache(), world_->getDispatchInfo(),
                                           dispatcher_.get());
    dispatcher_->out = nullptr;
    // Their pairs are gone now; out of the trees, no step looks at them until they come back.
    for (btCollisionObject* object : parking_) {
        if (object->getUserIndex() == kParking) TakeOutOfTree(*object);
    }
    parking_.clear();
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
