#include "content/ui/game_ui.hpp"

#include "content/scenes/screen_canvas.hpp"
#include "content/ui/panel_parts.hpp"
#include "game/ads/mediation_ads_manager.hpp"
#include "engine/core/engine.hpp"
#include "game/ui/button_group.hpp"
#include "game/ui/button_manager.hpp"
#include "game/ui/test_switch.hpp"
#include "game/ui/setting_ui_manager.hpp"
#include "game/ui/shop_panel_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace qv {

namespace {
// Above the touch controls and the score corner, below the fade.
constexpr int kUiSortingOrder = 30;
}  // namespace

void BuildGameUi(Engine& engine) {
    engine.BeginBuild();
    GameObject* canvas = CreateScreenCanvas(engine, "UICanvas", kUiSortingOrder);
    canvas->AddComponent<BigPannelShowControl>();
    auto* ui = canvas->AddComponent<UIManager>();
    canvas->AddComponent<ButtonManager>();
    canvas->AddComponent<MediationAdsManager>();
    canvas->AddComponent<TestSwitch>();
    canvas->AddComponent<SettingUIManager>();
    canvas->AddComponent<ShopPanelManager>();
    Transform* root = &canvas->transform();

    // Painting order: the play screen and its message board under the panels, the dialogs on top.
    BuildPlayPanel(engine, root, *ui);
    BuildMessageBoard(engine, root);
    BuildMainMenuPanel(engine, root, *ui)->SetActive(false);
    BuildSettingsPanel(engine, root, *ui);
    BuildShopPanel(engine, root, *ui);
    BuildRolePanel(engine, root, *ui);
    BuildGameOverPanel(engine, root, *ui);
    BuildDialogs(engine, root, *ui);
    engine.EndBuild();
}

}  // namespace qv
