#pragma once
#include <functional>
#include <memory>
#include <span>

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene_loading.hpp"
#include "game/frame/load_ring_show.hpp"
#include "game/frame/pool_warm_up.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// Loads the main menu in the background from the loading scene and lets it appear only once the
// loading ring has nearly finished its cycle, so the logo is always seen whole. Meanwhile it fills
// the pools to the warm set, a few instances a frame, and the menu waits for that too.
class EntryLoadManager : public SceneSingleton<EntryLoadManager> {
public:
    // Instances built a frame while warming the pools: a few milliseconds, well inside a frame.
    static constexpr size_t kWarmBuildsPerFrame = 128;

    // The scene's loading ring.
    Ref<LoadRingShow> _LoadingRingShow;
    // What the pools hold ready before play; set before the first frame.
    std::span<const PoolWarmCount> warmSet;
    // While it answers true the menu waits too: start-up work that would otherwise share the first
    // menu frames' processor (the music composed beside the frames).
    std::function<bool()> holdMenu;

    void Start() override;
    void Update() override;

    // The last progress read, in whole percent: the menu's load or the pools' warm-up, whichever
    // is further behind.
    int progress() const { return progress_; }
    bool poolsWarm() const { return warmUp_.done(); }

private:
    Routine LoadMenu();

    PoolWarmUp warmUp_;
    std::shared_ptr<AsyncLoad> operation_;
    int progress_ = 0;
};

}  // namespace qv
