/*
 * Counts idle time on the main menu and lends the bird to the autopilot once it reaches the limit.
 * Each frame Update either resets the count, ending a demo under way, or adds to it and engages
 * the pilot. The flying_ flag marks a flight this component started, so Stop never ends one begun
 * elsewhere.
 */
#include "game/modes/autopilot/attract_mode.hpp"

#include <glm/geometric.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/scene_const.hpp"
#include "game/modes/autopilot/auto_pilot.hpp"

namespace qv {

namespace {
// Smaller stick deflections count as rest, so a slightly off-centre stick does not keep the demo
// away.
constexpr float kStickDeadZone = 0.25f;
}

void AttractMode::Awake() { pilot_ = gameObject().GetComponent<AutoPilot>(); }

bool AttractMode::AnyInput(const Input& input) {
    return input.anyKeyDown() || input.pointerDownThisFrame() || input.pointerHeld() || !input.touches().empty() ||
           glm::length(input.leftStick()) > kStickDeadZone || glm::length(input.rightStick()) > kStickDeadZone;
}

void AttractMode::Stop() {
    flying_ = false;
    if (AutoPilot* pilot = pilot_.Get()) pilot->Disengage();
}

void AttractMode::Update() {
    const GameManager* game = GameManager::instance();
    const bool onMenu = gameObject().engine().activeSceneIndex() == SceneConst::main && game && game->IsMainEntry();
    const UiSystem* ui = UiSystem::Current();
    // Without a current UI no input can be read, and the idle count simply goes on.
    if (!onMenu || (ui && AnyInput(ui->input()))) {
        idle_ = 0;
        if (flying_) Stop();
        return;
    }
    idle_ += Time::Get().unscaledDeltaTime;
    if (!flying_ && idle_ >= kIdleSeconds) {
        // Returning here leaves idle_ past the limit, so the check repeats each frame and the demo
        // starts as soon as the pilot is free.
        AutoPilot* pilot = pilot_.Get();
        // A pilot already flying (the command line's) is not the demo's to give back.
        if (!pilot || pilot->engaged()) return;
        flying_ = true;
        pilot->Engage();
    }
}

}  // namespace qv
