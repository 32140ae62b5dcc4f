#include "engine/physics/layered_broadphase.hpp"

#include <bit>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace qv {

namespace {
// Adds every pair of leaves that a tree walk finds overlapping.
struct AddPairs final : btDbvt::ICollide {
    explicit AddPairs(btOverlappingPairCache& pairs) : pairs(pairs) {}
    void Process(const btDbvtNode* a, const btDbvtNode* b) override {
        if (a != b) pairs.addOverlappingPair(static_cast<btBroadphaseProxy*>(a->data), static_cast<btBroadphaseProxy*>(b->data));
    }
    btOverlappingPairCache& pairs;
};
}  // namespace

namespace {
// Pairs a busy sky overlaps at once, and the depth of tree walks, with room to spare.
constexpr int kPairsAhead = 8192;
constexpr int kWalkStackAhead = 1024;

// The cache grows its hash tables only as pairs are added: adding that many pairs of stand-in
// proxies and taking them out again leaves tables that size, so play's new highs find room.
void GrowTables(btHashedOverlappingPairCache& pairs, int count) {
    std::vector<btBroadphaseProxy> proxies;
    while (int(proxies.size() * (proxies.size() - 1) / 2) < count) {
        btBroadphaseProxy& p = proxies.emplace_back();
        p.m_uniqueId = -int(proxies.size());
        p.m_collisionFilterGroup = p.m_collisionFilterMask = -1;
    }
    for (int added = 0, i = 0; size_t(i) < proxies.size() && added < count; ++i) {
        for (size_t j = size_t(i) + 1; j < proxies.size() && added < count; ++j, ++added) {
            pairs.addOverlappingPair(&proxies[size_t(i)], &proxies[j]);
        }
    }
    for (size_t i = 0; i < proxies.size(); ++i) {
        for (size_t j = i + 1; j < proxies.size(); ++j) pairs.removeOverlappingPair(&proxies[i], &proxies[j], nullptr);
    }
}
}  // namespace

LayeredBroadphase::LayeredBroadphase() : pairs_(std::make_unique<btHashedOverlappingPairCache>()) {
    GrowTables(*pairs_, kPairsAhead);
    for (auto& part : parts_) {
        part = std::make_unique<btDbvtBroadphase>(pairs_.get());
        for (btDbvt& tree : part->m_sets) tree.m_stkStack.reserve(kWalkStackAhead);
    }
}

LayeredBroadphase::~LayeredBroadphase() = default;

int LayeredBroadphase::PartOf(int filterGroup) {
    return filterGroup == 0 ? kParts - 1 : std::countr_zero(static_cast<unsigned>(filterGroup));
}

btDbvtBroadphase& LayeredBroadphase::PartOf(const btBroadphaseProxy& proxy) {
    // The part is kept on the object: a parked proxy's filter group reads 0.
    return part(static_cast<const btCollisionObject*>(proxy.m_clientObject)->getUserIndex2());
}

void LayeredBroadphase::SetPrediction(btScalar prediction) {
    for (auto& part : parts_) part->m_prediction = prediction;
}

void LayeredBroadphase::PairAcross(btDbvtProxy& proxy) {
    const int own = static_cast<const btCollisionObject*>(proxy.m_clientObject)->getUserIndex2();
    unsigned layers = static_cast<unsigned>(proxy.m_collisionFilterMask) & populated_;
    if (own < kParts - 1) layers &= ~(1u << own);
    if (layers == 0) return;
    AddPairs add(*pairs_);
    for (; layers != 0; layers &= layers - 1) {
        btDbvtBroadphase& other = *parts_[size_t(std::countr_zero(layers))];
        for (btDbvt& tree : other.m_sets) tree.collideTTpersistentStack(tree.m_root, proxy.leaf, add);
    }
}

void LayeredBroadphase::NotePopulated(int index) {
    if (index < kParts - 1) populated_ |= 1u << index;
}

bool LayeredBroadphase::BlindToOwnLayer(const btBroadphaseProxy& proxy) {
    return (proxy.m_collisionFilterGroup & proxy.m_collisionFilterMask) == 0;
}

void LayeredBroadphase::PairEverywhere(btDbvtProxy& proxy) {
    AddPairs add(*pairs_);
    if (!BlindToOwnLayer(proxy)) {
        for (btDbvt& tree : PartOf(proxy).m_sets) tree.collideTTpersistentStack(tree.m_root, proxy.leaf, add);
    }
    PairAcross(proxy);
}

btBroadphaseProxy* LayeredBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                  void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                                  btDispatcher* dispatcher) {
    const int index = PartOf(collisionFilterGroup);
    static_cast<btCollisionObject*>(userPtr)->setUserIndex2(index);
    // The pair cache knows proxies by their numbers, which each part hands out: they must not
    // repeat from one part to another.
    btDbvtBroadphase& home = part(index);
    home.m_gid = lastId_;
    // Deferred, the part leaves out its own look for pairs (and collides nothing later either).
    home.m_deferedcollide = (collisionFilterGroup & collisionFilterMask) == 0;
    auto* proxy = static_cast<btDbvtProxy*>(
        home.createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup, collisionFilterMask, dispatcher));
    home.m_deferedcollide = false;
    lastId_ = home.m_gid;
    NotePopulated(index);
    PairAcross(*proxy);
    return proxy;
}

void LayeredBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    PartOf(*proxy).destroyProxy(proxy, dispatcher);
}

void LayeredBroadphase::setAabb(btBroadphaseProxy* absProxy, const btVector3& aabbMin, const btVector3& aabbMax,
                                btDispatcher* dispatcher) {
    auto& proxy = static_cast<btDbvtProxy&>(*absProxy);
    btDbvtBroadphase& part = PartOf(proxy);
    // Bullet looks for new pairs only when a leaf left its stretched bounds (it counts that as an
    // update done) or left the tree of still leaves; so do we.
    const bool wasStill = proxy.stage == btDbvtBroadphase::STAGECOUNT;
    const unsigned updates = part.m_updates_done;
    part.m_deferedcollide = BlindToOwnLayer(proxy);
    part.setAabb(&proxy, aabbMin, aabbMax, dispatcher);
    part.m_deferedcollide = false;
    if (wasStill || part.m_updates_done != updates) PairAcross(proxy);
}

void LayeredBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
    aabbMin = proxy->m_aabbMin;
    aabbMax = proxy->m_aabbMax;
}

void LayeredBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                                const btVector3& aabbMin, const btVector3& aabbMax) {
    for (auto& part : parts_) {
        if (!Empty(*part)) part->rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
    }
}

void LayeredBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
    for (auto& part : parts_) {
        if (!Empty(*part)) part->aabbTest(aabbMin, aabbMax, callback);
    }
}

void LayeredBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    populated_ = 0;
    for (int i = 0; i < kParts; ++i) {
        if (Empty(*parts_[size_t(i)])) continue;
        parts_[size_t(i)]->calculateOverlappingPairs(dispatcher);
        NotePopulated(i);
    }
}

btOverlappingPairCache* LayeredBroadphase::getOverlappingPairCache() { return pairs_.get(); }

const btOverlappingPairCache* LayeredBroadphase::getOverlappingPairCache() const { return pairs_.get(); }

void LayeredBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    bool any = false;
    for (const auto& part : parts_) {
        if (Empty(*part)) continue;
        btVector3 lo, hi;
        part->getBroadphaseAabb(lo, hi);
        if (!any) {
            aabbMin = lo;
            aabbMax = hi;
        } else {
            aabbMin.setMin(lo);
            aabbMax.setMax(hi);
        }
        any = true;
    }
    if (!any) aabbMin = aabbMax = btVector3(0, 0, 0);
}

}  // namespace qv
