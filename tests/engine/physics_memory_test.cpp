#include <cstdint>
#include <cmath>
#include <cstring>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include "engine/physics/bullet_memory.hpp"
#include "physics_fixture.hpp"

namespace qv {
namespace {

bool Aligned16(const void* p) { return reinterpret_cast<uintptr_t>(p) % 16 == 0; }

TEST(BulletMemory, AWorldPointsBulletAtTheSlabs) {
    Engine engine;
    engine.AddSystem<PhysicsWorld>();  // installs the hooks
    void* node = btAlignedAlloc(sizeof(btDbvtNode), 16);
    EXPECT_TRUE(BulletMemory::InSlab(node));
    btAlignedFree(node);
}

TEST(BulletMemory, EachSizeGetsWholeAlignedBlocksThatDoNotOverlap) {
    BulletMemory::Install();
    struct Case {
        size_t size;
        bool packed;
    };
    for (const Case c : {Case{1, true}, Case{16, true}, Case{17, true}, Case{56, true}, Case{96, true},
                         Case{128, true}, Case{129, false}, Case{4096, false}}) {
        SCOPED_TRACE(c.size);
        // Enough blocks to fill more than one slab of the size.
        std::vector<unsigned char*> blocks;
        for (int i = 0; i < 2000; ++i) {
            auto* p = static_cast<unsigned char*>(BulletMemory::Allocate(c.size, 16));
            ASSERT_TRUE(Aligned16(p));
            EXPECT_EQ(BulletMemory::InSlab(p), c.packed);
            std::memset(p, i & 0xff, c.size);
            blocks.push_back(p);
        }
        for (size_t i = 0; i < blocks.size(); ++i) {
            for (size_t b = 0; b < c.size; ++b) ASSERT_EQ(blocks[i][b], i & 0xff) << "block " << i << " overwritten";
        }
        for (unsigned char* p : blocks) BulletMemory::Free(p);
    }
}

TEST(BulletMemory, AFreedBlockIsReusedForItsOwnSizeOnly) {
    BulletMemory::Install();
    void* node = BulletMemory::Allocate(56, 16);
    BulletMemory::Free(node);
    void* other = BulletMemory::Allocate(96, 16);
    EXPECT_NE(other, node);
    void* again = BulletMemory::Allocate(50, 16);  // the same 64-byte slot
    EXPECT_EQ(again, node);
    BulletMemory::Free(again);
    BulletMemory::Free(other);
    BulletMemory::Free(nullptr);
}

#if defined(__SANITIZE_ADDRESS__)
// The slabs would otherwise hide a stale proxy or node from the sanitizer build.
TEST(BulletMemoryDeathTest, TouchingAFreedBlockIsCaught) {
    BulletMemory::Install();
    EXPECT_DEATH(
        {
            auto* block = static_cast<volatile char*>(BulletMemory::Allocate(56, 16));
            BulletMemory::Free(const_cast<char*>(block));
            (void)block[8];
        },
        "use-after-poison");
}
#endif

using BulletMemoryInUse = test::PhysicsTest;

// The broadphase frees and remakes its nodes as leaves move and colliders come and go; a slab
// handing one block out twice would lose pairs or corrupt the tree. The colliders sit on four
// layers, each in trees of its own, two of the layers never touch, and one never touches itself
// (its moves look for pairs in the other layers' trees only).
TEST_F(BulletMemoryInUse, ManyMovingCollidersPairExactlyAsTheirDistancesSay) {
    constexpr int kCount = 1200;  // several slabs of nodes
    constexpr int kLayers[] = {0, 3, 7, 12};
    world.SetLayerCollision(3, 7, false);
    world.SetLayerCollision(12, 12, false);
    std::vector<GameObject*> spheres;
    for (int i = 0; i < kCount; ++i) {
        GameObject* o = Sphere("s", {float(i % 40) * 1.9f, float(i / 40) * 1.9f, 0}, 1.0f, true, true);
        o->GetComponent<Rigidbody>()->velocity = {float(i % 7) - 3.0f, float(i % 5) - 2.0f, float(i % 3) - 1.0f};
        o->SetLayer(kLayers[i % 4]);
        spheres.push_back(o);
    }
    for (int round = 0; round < 5; ++round) {
        for (size_t i = size_t(round); i < spheres.size(); i += 13) spheres[i]->SetActive(!spheres[i]->activeSelf());
        Step(20);
        size_t touching = 0;
        for (size_t a = 0; a < spheres.size(); ++a) {
            for (size_t b = a + 1; b < spheres.size(); ++b) {
                if (!spheres[a]->activeSelf() || !spheres[b]->activeSelf()) continue;
                if (!world.GetLayerCollision(spheres[a]->layer(), spheres[b]->layer())) continue;
                const float d = glm::length(spheres[a]->transform().position() - spheres[b]->transform().position());
                // Pairs right at the edge may round either way.
                if (std::abs(d - 2.0f) < 1e-3f) continue;
                touching += d < 2.0f;
            }
        }
        ASSERT_GT(touching, 100u);
        EXPECT_NEAR(double(world.contactPairCount()), double(touching), 2.0) << "round " << round;
    }
}

}  // namespace
}  // namespace qv
