#include <gtest/gtest.h>

#include "engine/core/engine.hpp"

namespace qv::test {
namespace {

struct CountingSystem : EngineSystem {
    int frames = 0;
    void OnFrame() override { ++frames; }
};

// Makes another system on its first frame, as a system made on first use is made inside a hook.
struct MakingSystem : CountingSystem {
    explicit MakingSystem(Engine& e) : engine(e) {}
    void OnFrame() override {
        CountingSystem::OnFrame();
        if (!made) made = &engine.AddSystem<CountingSystem>();
    }
    Engine& engine;
    CountingSystem* made = nullptr;
};

TEST(EngineSystemsTest, ASystemAddedInsideAHookLeavesTheOthersTheirCallsAndJoinsTheSameFrame) {
    Engine engine;
    auto& making = engine.AddSystem<MakingSystem>(engine);
    auto& after = engine.AddSystem<CountingSystem>();
    engine.Tick(0.02);
    ASSERT_NE(making.made, nullptr);
    EXPECT_EQ(after.frames, 1);
    EXPECT_EQ(making.made->frames, 1);
    engine.Tick(0.02);
    EXPECT_EQ(making.frames, 2);
    EXPECT_EQ(after.frames, 2);
    EXPECT_EQ(making.made->frames, 2);
}

}  // namespace
}  // namespace qv::test
