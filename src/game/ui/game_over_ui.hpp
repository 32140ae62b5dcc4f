#pragma once

#include "engine/core/handle.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// The game-over panel's offers: one revive and one straight gem reward per run.
class GameOverUI : public MonoSingletion<GameOverUI> {
public:
    ObjectRef reviveBtn;
    ObjectRef straightGemBtn;

    void Refresh();
    void OnEnable() override { Refresh(); }
};

}  // namespace qv
