// What the game's own panel displays cost a frame, in the game as the program sets it up
// (headless, a fresh store): the role panel's eight cards, the gem altar's counters and prices,
// and the play screen's mission lines. Two figures each: the whole frame with the panel up, and
// the panel's displays alone (their per-frame calls, summed, over a fixed count of frames: the
// rest of each frame is not timed).
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/game_setup.hpp"
#include "app/run_session.hpp"
#include "app/scripted_frames.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/scene_const.hpp"
#include "game/ui/has_coin_show.hpp"
#include "game/ui/mission_line_show.hpp"
#include "game/ui/role_checker.hpp"
#include "game/ui/setting_ui_manager.hpp"
#include "game/ui/shop_panel_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;

enum class Panel { Roles, Altar, Play };

class Game {
public:
    explicit Game(Panel panel) {
        std::string pattern = (fs::temp_directory_path() / "qv_bench_XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
        Log::SetQuiet(true);
        Options options;
        options.headless = true;
        options.seed = 7;
        options.dataDir = dir_;
        session_ = std::make_unique<RunSession>(options);
        GameSetUpFor(options, input_)(engine());
        input_.SetScreenSize({1080, 1920});
        frames_ = std::make_unique<HeadlessFrameSource>(engine(), input_);
        while (engine().activeSceneIndex() != SceneConst::main) Frame();
        Frame();
        switch (panel) {
            case Panel::Roles: SettingUIManager::Instance()->RoleTypeUI(); break;
            case Panel::Altar: ShopPanelManager::Instance()->ShowShopPanel(); break;
            case Panel::Play:
                UIManager::Instance().PlayBtn();
                while (engine().activeSceneIndex() != SceneConst::voyage || !GameManager::Instance().IsPlaying()) Frame();
                break;
        }
        for (int i = 0; i < 30; ++i) Frame();
        for (auto* c : engine().FindObjectsOfType<RoleChecker>()) displays_.push_back(c);
        for (auto* c : engine().FindObjectsOfType<HasCoinShow>()) displays_.push_back(c);
        for (auto* c : engine().FindObjectsOfType<MissionLineShow>()) displays_.push_back(c);
    }
    ~Game() {
        session_.reset();
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    Engine& engine() { return session_->engine(); }
    void Frame() { engine().Tick(*frames_->NextFrame()); }
    // The displays' own share of a frame.
    void Displays() {
        for (Component* c : displays_) c->Update();
    }
    int displays() const { return int(displays_.size()); }

private:
    fs::path dir_;
    Input input_;
    std::unique_ptr<RunSession> session_;
    std::unique_ptr<HeadlessFrameSource> frames_;
    std::vector<Component*> displays_;
};

void BM_PanelFrame(benchmark::State& state, Panel panel) {
    Game game(panel);
    for (auto _ : state) game.Frame();
    state.counters["displays"] = game.displays();
}

void BM_PanelDisplays(benchmark::State& state, Panel panel) {
    Game game(panel);
    for (auto _ : state) {
        state.PauseTiming();
        game.Frame();
        state.ResumeTiming();
        game.Displays();
    }
    state.counters["displays"] = game.displays();
}

// What the timer's pause and resume around each untimed frame cost by themselves: the floor under
// the figures of the displays.
void BM_TimerFloor(benchmark::State& state) {
    Game game(Panel::Roles);
    for (auto _ : state) {
        state.PauseTiming();
        game.Frame();
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(BM_PanelFrame, roles, Panel::Roles)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PanelFrame, altar, Panel::Altar)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PanelFrame, play, Panel::Play)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PanelDisplays, roles, Panel::Roles)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PanelDisplays, altar, Panel::Altar)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PanelDisplays, play, Panel::Play)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TimerFloor)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv

BENCHMARK_MAIN();
