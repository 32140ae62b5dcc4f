#pragma once
#include <array>
#include <memory>

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

class btHashedOverlappingPairCache;

namespace qv {

// Bullet's DBVT broadphase, one per physics layer, over one shared pair cache. A proxy carries
// its layer's bit as its filter group and the layers it touches as its mask; it lives in its
// layer's trees, and looks for pairs only in the trees of the layers it touches. A crowd of
// wide sensing spheres on a layer of their own then costs nothing to the small parts moving
// among them, which one tree would make visit every sphere around them at every move.
class LayeredBroadphase final : public btBroadphaseInterface {
public:
    static constexpr int kParts = 33;  // layers 0-31, and one for proxies on no layer

    LayeredBroadphase();
    ~LayeredBroadphase() override;

    // The part a proxy made with this filter group lives in.
    static int PartOf(int filterGroup);
    btDbvtBroadphase& part(int index) { return *parts_[size_t(index)]; }
    btDbvtBroadphase& PartOf(const btBroadphaseProxy& proxy);
    // Pairs the proxy with everything it touches in the other layers' trees (its own layer's
    // broadphase pairs it in its own trees when it moves).
    void PairAcross(btDbvtProxy& proxy);
    // A proxy was put in this part's trees by hand.
    void NotePopulated(int index);
    // Pairs the proxy with everything it overlaps and touches, in every tree: the broadphase
    // itself only looks for pairs when a proxy leaves its stretched bounds.
    void PairEverywhere(btDbvtProxy& proxy);

    // The same stretch of moving leaves as Bullet's own prediction (see btDbvtBroadphase).
    void SetPrediction(btScalar prediction);

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    btOverlappingPairCache* getOverlappingPairCache() override;
    const btOverlappingPairCache* getOverlappingPairCache() const override;
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void printStats() override {}

private:
    // A proxy whose layer does not touch itself pairs with nothing in its own part, so its part
    // is kept from looking there (a crowd of wide sensing spheres on one layer would make every
    // move visit all the others).
    static bool BlindToOwnLayer(const btBroadphaseProxy& proxy);
    static bool Empty(const btDbvtBroadphase& part) { return part.m_sets[0].empty() && part.m_sets[1].empty(); }

    std::unique_ptr<btHashedOverlappingPairCache> pairs_;
    std::array<std::unique_ptr<btDbvtBroadphase>, kParts> parts_;
    int lastId_ = 0;  // the last proxy number handed out, in any part
    unsigned populated_ = 0;  // the layers whose parts may hold proxies (no empty one is missed)
};

}  // namespace qv
