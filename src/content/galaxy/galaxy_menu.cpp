/*
 * Builds the Galaxy page's controls and registers the template for one name button.
 * BuildGalaxyMenu puts two blocks under the page: a centred row of two action buttons, and a grid
 * that starts empty with MeetGalaxyManager on it. The action buttons are handed to the
 * ButtonManager on the page's root object, while the name button is only registered here, under
 * its prefab path.
 */
#include "content/galaxy/galaxy_menu.hpp"

#include <string>

#include "content/ui/ui_kit.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/ui/button_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/meet_galaxy_manager.hpp"

namespace qv {

namespace {

using namespace ui_kit;

constexpr float kNameW = 300, kNameH = 96;
constexpr float kActionH = 104;

// The glow, which starts inactive, and the label take no raycasts, so a press lands on the plate,
// the button's target graphic. GalaxyNameBtn is added last, when those parts are already in place.
GameObject* BuildNameButton(Engine& engine) {
    GameObject* root = CreateUiObject(engine, "GalaxyNameBtn", nullptr);
    root->GetComponent<RectTransform>()->sizeDelta = {kNameW, kNameH};
    Image* plate = Plate(*root, kButtonQuiet, 28);
    auto* button = root->AddComponent<Button>();
    button->targetGraphic = plate;
    GameObject* glow = Fill(engine, "Glow", &root->transform());
    Plate(*glow, {kGold.r, kGold.g, kGold.b, 0.45f}, 28)->raycastTarget = false;
    glow->SetActive(false);
    FocusGlow(engine, *root, 28);
    Label(engine, "Name", &root->transform(), 0, 36, kTextLight, " ")->raycastTarget = false;
    root->AddComponent<GalaxyNameBtn>();
    return root;
}

}  // namespace

void RegisterGalaxyMenuTemplates(Resources& resources) {
    resources.Register(std::string(PrefabPath::galaxyNameBtnHolder), BuildNameButton);
}

void BuildGalaxyMenu(Engine& engine, Transform* page, float rowWidth) {
    GameObject* actions = CreateUiObject(engine, "GalaxyActions", page);
    actions->GetComponent<RectTransform>()->sizeDelta = {rowWidth, kActionH};
    auto* across = actions->AddComponent<HorizontalLayoutGroup>();
    across->spacing = 16;
    across->childForceExpandWidth = false;
    across->childForceExpandHeight = false;
    across->childAlignment = TextAnchor::MiddleCenter;
    // Two buttons and the gap fill the row exactly: a rowWidth of 616 gives (616 - 16) / 2 = 300
    // each. The 16 must stay equal to the spacing set above.
    const glm::vec2 size{(rowWidth - 16) / 2, kActionH};
    // Both are offers: the rewarded videos' manager binds their clicks, and the interface's canvas
    // carries the button manager that grants them and cools them down.
    ButtonManager* buttons = page->root()->gameObject().GetComponent<ButtonManager>();
    Button* rnd = MakeButton(engine, "RndGalaxyBtn", &actions->transform(), {0.5f, 0.5f}, {0, 0}, size, kButton,
                             DescContent::N200010RndGalaxy, UIManager::ButtonSound);
    Button* tele = MakeButton(engine, "TeleBtn", &actions->transform(), {0.5f, 0.5f}, {0, 0}, size, kButton,
                              DescContent::N200011Teleport, UIManager::ButtonSound);
    // With no ButtonManager on the root, both buttons are still built but handed to nobody.
    if (ButtonManager* b = buttons) {
        b->_galaxy_btn = rnd;
        b->_tele_btn = tele;
    }

    GameObject* list = CreateUiObject(engine, "MeetGalaxyList", page);
    // Room for four rows, each with its gap: 4 * (96 + 12) = 432.
    list->GetComponent<RectTransform>()->sizeDelta = {rowWidth, 4 * (kNameH + 12)};
    auto* grid = list->AddComponent<GridLayoutGroup>();
    grid->cellSize = {kNameW, kNameH};
    grid->spacing = {12, 12};
    list->AddComponent<MeetGalaxyManager>();
}

}  // namespace qv
