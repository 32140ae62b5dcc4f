#pragma once

#include "engine/core/handle.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

class Button;

// The game-over panel's multiplied gem haul: drawn once per run as the panel shows.
class MultiRewardManager : public SceneSingleton<MultiRewardManager> {
public:
    int multi = 1;
    Ref<Button> multiButton;
    // The multiplier's display ("×2").
    ObjectRef multiText;

    // Shown only with the advertising offers on.
    void ShowMultiButton(bool show);
    void MultiButtonDisInteract();
    void OnEnable() override;

private:
    void Draw();
};

}  // namespace qv
