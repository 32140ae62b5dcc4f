#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/command_line.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"

namespace qv {

// A headless run in a data folder of its own, with its state dump beside it.
class HeadlessRunFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "qv_run_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        options_.headless = true;
        options_.seed = 20261225;  // a run that fails repeats; a test may choose another
        options_.dataDir = dir_ / "data";
        options_.dumpState = dir_ / "state.json";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    nlohmann::json Dump() const {
        std::ifstream in(*options_.dumpState);
        return nlohmann::json::parse(in);
    }

    std::filesystem::path dir_;
    Options options_;
    Input input_;
};

// Calls place once, with the bird and the object holder, as soon as the Journey plays.
inline void OnceJourneyPlays(Engine& engine, std::function<void(GameObject& bird, GameObject& holder)> place) {
    engine.scheduler().Every(0.1, [placed = false, place = std::move(place)]() mutable {
        const GameManager* game = GameManager::instance();
        GameObject* bird = GameUtil::GetPlayer();
        GameObject* holder = GameUtil::GetHolder();
        if (placed || !game || !game->IsPlaying() || !bird || !holder) return;
        if (Engine::Current().activeSceneIndex() != SceneOf(StartMode::Journey)) return;
        placed = true;
        place(*bird, *holder);
    });
}

}  // namespace qv
