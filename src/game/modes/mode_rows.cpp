// The game's modes, one row each.
#include <array>

#include "engine/core/game_object.hpp"
#include "game/frame/mode_table.hpp"
#include "game/frame/scene_const.hpp"
#include "game/modes/mode_state_components.hpp"
#include "game/modes/story/story1_manager.hpp"
#include "game/profile/user_setting_manager.hpp"
#include "game/progress/mode_unlocks.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/text_show_controller.hpp"

namespace qv {

namespace {

// Turns a TutorialShow member into a plain function without arguments, so that a row can hold it
// as a pointer. Each member named in the table gets its own instance.
template <void (TutorialShow::*show)()>
void Tutorial() {
    if (TutorialShow* tutorial = TutorialShow::Instance()) (tutorial->*show)();
}

// One instance per state component lets a row add the right type to the scene's state object while
// its user knows only the row.
template <class StateComponent>
void Add(GameObject& sceneState) {
    sceneState.AddComponent<StateComponent>();
}

bool Always() { return true; }
// The setting is read at each call, so a change to it counts at once although the table itself is
// constant.
bool GuardOffered() { return UserSettingManager::Instance().GetGuardEnable(); }

// The order is the command line's and the StartMode numbering's.
constexpr std::array<ModeRow, 5> kRows = {{
    {"journey", "Voyage", SceneConst::voyage, GameState::Playing, 0, DescContent::modeJourney_10006, Always,
     Tutorial<&TutorialShow::ShowVoyage>, Add<GamePlayStateManager>},
    {"flow", "Flow", SceneConst::flow, GameState::Zen, 1, DescContent::modeFlow_10007, GetZenEnable,
     Tutorial<&TutorialShow::ShowZen>, Add<ZenStateManager>},
    {"galaxy", "Galaxy", SceneConst::Galaxy, GameState::Galaxy, 2, DescContent::modeGalaxy_10009, GetGalaxyEnable,
     Tutorial<&TutorialShow::ShowGalaxy>, Add<GalaxyPlayStateManager>},
    {"guard", "Guard", SceneConst::guard, GameState::Guard, 3, DescContent::modeGuard_10010, GuardOffered,
     Tutorial<&TutorialShow::ShowGuard>, Add<GuardPlayStateManager>},
    {"story", "Story1", SceneConst::Story1, GameState::Story, -1, 0, nullptr, nullptr, Add<Story1Manager>},
}};

}  // namespace

// The span views a static array, so it stays valid for the whole run. The story row holds null for
// its availability and tutorial functions, so test both before calling them.
std::span<const ModeRow> ModeRows() { return kRows; }

}  // namespace qv
