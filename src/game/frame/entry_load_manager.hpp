#pragma once
#include <memory>

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene_loading.hpp"
#include "game/frame/load_ring_show.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// Loads the main menu in the background from the loading scene and lets it appear only once the
// loading ring has nearly finished its cycle, so the logo is always seen whole.
class EntryLoadManager : public SceneSingleton<EntryLoadManager> {
public:
    // The scene's loading ring.
    Ref<LoadRingShow> _LoadingRingShow;

    void Start() override;
    void Update() override;

    // The last progress read, in whole percent.
    int progress() const { return progress_; }

private:
    Routine LoadMenu();

    std::shared_ptr<AsyncLoad> operation_;
    int progress_ = 0;
};

}  // namespace qv
