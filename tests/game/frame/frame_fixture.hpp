#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/scenes.hpp"
#include "content/templates/frame_templates.hpp"
#include "content/world/world_templates.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/random_seed.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/log.hpp"
#include "engine/store/memory_store.hpp"
#include "game/frame/game_util.hpp"
#include "game/sky/math_util4_day_weather.hpp"
#include "game/modes/mode_state_components.hpp"
#include "game/frame/store_manager.hpp"

namespace qv::test {

// A fresh engine with the game's scenes and templates, an empty store and the log captured.
class FrameTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;

    FrameTest() {
        Log::SetQuiet(true);
        MathUtil4DayWeather::Seed(SeedFor("day weather"));  // the program's seed is the tests' own
        logSink_ = Log::AddSink([this](LogLevel, std::string_view m) { logs.emplace_back(m); });
        StoreManager::instance().UseStore(&store);
        GameUtil::absStart = glm::vec3(0.0f);
        GameUtil::startPos = glm::vec2(0.0f);
        GameMainEntryStateManager::FirstEntry = true;
        RegisterScenes(engine);
        RegisterFrameTemplates(engine.resources());
        RegisterWorldTemplates(engine.resources());  // the play scenes' sky
    }
    ~FrameTest() override {
        StoreManager::instance().UseStore(nullptr);
        Log::RemoveSink(logSink_);
    }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Tick(kFrame);
    }
    // Ticks until the scene of that build index is active; false if it never came.
    bool TickUntilScene(int buildIndex, int maxFrames = 300) {
        for (int i = 0; i < maxFrames && engine.activeSceneIndex() != buildIndex; ++i) Tick();
        return engine.activeSceneIndex() == buildIndex;
    }
    // Starts the program as the host does: the loading scene, then frames until the menu is up.
    void StartToMenu() {
        engine.LoadSceneNow(0);
        ASSERT_TRUE(TickUntilScene(1));
        Tick();  // the menu's starts
    }
    bool Logged(std::string_view message) const {
        for (const auto& m : logs) {
            if (m == message) return true;
        }
        return false;
    }

    MemoryStore store;
    Engine engine;
    std::vector<std::string> logs;

private:
    int logSink_ = 0;
};

}  // namespace qv::test
