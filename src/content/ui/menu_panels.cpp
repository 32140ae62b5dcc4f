/*
 * Builds the main menu, the shop and the role panel under the UI canvas. The builders share small
 * helpers for centred plates, text displays and the gem count, and connect button clicks to
 * managers found on the UI manager's own object, so those components must be added before the
 * builders run. The finished panel is stored in the UI manager and returned. Shop and role panels
 * hide themselves at the end, while the main menu is returned active for its caller to hide. The
 * shop's pages and the role cards come from builders elsewhere.
 */
#include <functional>

#include "content/ui/offer_panels.hpp"
#include "content/ui/panel_parts.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/modes/flow/zen_ui_show.hpp"
#include "game/ui/button_manager.hpp"
#include "game/ui/bird_txt_shows.hpp"
#include "game/ui/button_group.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/mode_selector.hpp"
#include "game/ui/record_txt_shows.hpp"
#include "game/ui/state_panels.hpp"
#include "game/ui/test_switch.hpp"
#include "game/ui/setting_ui_manager.hpp"
#include "game/ui/setting_ui_manager_4_shop.hpp"
#include "game/ui/shop_panel_manager.hpp"
#include "game/ui/ui_manager.hpp"

namespace qv {

namespace {

using namespace ui_kit;
using D = DescContent;

// A text display of type T over a fresh label.
template <class T>
T* Show(Engine& engine, const char* name, Transform* parent, int fontSize, glm::vec4 color) {
    // The label starts without a text key and T supplies the words. T is returned, and a caller
    // that needs to move the label reaches it with GetComponent<Text>, as both sit on one object.
    Text* text = Label(engine, name, parent, 0, fontSize, color);
    return text->gameObject().AddComponent<T>();
}

// A gem count: the gem mark and the account.
void GemCount(Engine& engine, Transform* parent, glm::vec2 anchor, glm::vec2 offset, std::function<void()> check = {}) {
    GameObject* box = Box(engine, "GemCount", parent, anchor, offset, {300, 96});
    Plate(*box, kPanelSoft, 48);
    // An empty function means a plain display: no Button is added, as in the shop. The main menu
    // passes a handler.
    if (check) {
        auto* button = box->AddComponent<Button>();
        // Without a transition the count gives no sign that it can be pressed.
        button->transition = Selectable::Transition::None;
        button->onClick.AddListener(std::move(check));
    }
    Text* mark = Label(engine, "Gem", &box->transform(), 0, 44, kGold, "◆");
    auto* markRt = mark->gameObject().GetComponent<RectTransform>();
    // The mark takes the left 30 percent, 90 of 300 units; the count gets the other 210, less 24
    // of margin.
    markRt->anchorMax = {0.3f, 1};
    GameObject* count = CreateUiObject(engine, "Count", &box->transform());
    auto* rt = count->GetComponent<RectTransform>();
    rt->anchorMin = {0.3f, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {-24, 0};
    auto* text = count->AddComponent<Text>();
    text->fontSize = 44;
    text->color = kTextLight;
    text->alignment = TextAnchor::MiddleLeft;
    text->raycastTarget = false;
    count->AddComponent<CrystalAbtainedShow>();
}

}  // namespace

// The panel is left active; BuildShopPanel and BuildRolePanel hide it once it is filled.
GameObject* CentredPanel(Engine& engine, const char* name, Transform* root, float width, float height) {
    GameObject* panel = Box(engine, name, root, {0.5f, 0.5f}, {0, 0}, {width, height});
    Plate(*panel, kPanel, 48);
    return panel;
}

// The ui object must already carry TestSwitch, SettingUIManager and ShopPanelManager. Their
// pointers go into the click handlers without a null check, so a missing one would only show up at
// the click.
GameObject* BuildMainMenuPanel(Engine& engine, Transform* root, UIManager& ui) {
    GameObject* menu = Fill(engine, "GameEntryUI", root);
    Transform* m = &menu->transform();

    // Everything is placed from the middle of the screen, so it fits a landscape window (1080 units
    // high) as well as an upright phone (1920).
    GameObject* titleBox = Box(engine, "Title", m, {0.5f, 0.5f}, {0, 385}, {820, 230});
    // The title's top is at 385 + 115 = 500 and the Flow button's bottom at -466 - 45 = -511, both
    // inside the 540 units a 1080-high window has either way. Anything moved further out is cut
    // off there.
    Plate(*titleBox, kButtonQuiet, 115);
    // The hidden test switch: taps on the title count, a tap on the gem count checks them.
    auto* cheat = titleBox->AddComponent<Button>();
    cheat->transition = Selectable::Transition::None;
    TestSwitch* testSwitch = ui.GetComponent<TestSwitch>();
    cheat->onClick.AddListener([testSwitch] { testSwitch->TestCheat(); });
    // The animation gets an inner object of its own, so what it does to that object leaves the
    // plate and its tap area in place.
    GameObject* titleSlide = Fill(engine, "Slide", &titleBox->transform());
    titleSlide->AddComponent<EnterAnimation>();
    Label(engine, "GameName", &titleSlide->transform(), D::gameTitle_10000, 160, kTextLight);

    // The mode switch: the name cycles forward, the arrows either way.
    GameObject* modeRow = Box(engine, "ModeSelector", m, {0.5f, 0.5f}, {0, 180}, {760, 130});
    auto* selector = modeRow->AddComponent<ModeSelector>();
    // The blank caption is there to give the button a Text, which the selector takes over below
    // for the mode's name.
    Button* name = MakeButton(engine, "ModeName", &modeRow->transform(), {0.5f, 0.5f}, {0, 0}, {440, 124},
                              kButtonQuiet, 0, [selector] {
                                  UIManager::ButtonSound();
                                  selector->ChangeMode();
                              }, " ", 60);
    selector->text = name->gameObject().GetComponentInChildren<Text>(true);
    MakeButton(engine, "ModeRev", &modeRow->transform(), {0, 0.5f}, {0, 0}, {124, 124}, kButtonQuiet, 0,
               [selector] {
                   UIManager::ButtonSound();
                   selector->ChangeModeRev();
               }, "◀", 44);
    MakeButton(engine, "ModeNext", &modeRow->transform(), {1, 0.5f}, {0, 0}, {124, 124}, kButtonQuiet, 0,
               [selector] {
                   UIManager::ButtonSound();
                   selector->ChangeMode();
               }, "▶", 44);

    // The handlers copy this pointer. The panel hangs under the canvas that carries the manager,
    // so the manager is there as long as the buttons are.
    UIManager* u = &ui;
    // The way straight into Flow, once Flow is open: under the corner buttons, clear of the bird
    // that flies in the middle of the menu.
    GameObject* flowArea = Box(engine, "ZenUIShow", m, {0.5f, 0.5f}, {0, -466}, {380, 90});
    Button* flow = MakeButton(engine, "ZenBtn", &flowArea->transform(), {0.5f, 0.5f}, {0, 0}, {380, 90}, kButtonQuiet,
                              D::modeFlow_10007, [u] {
                                  UIManager::ButtonSound();
                                  u->PlayZen();
                              }, {}, 40);
    // The component sits on the area and is given the button beneath it, so switching the button
    // off leaves the component's own object active.
    flowArea->AddComponent<ZenUIShow>()->buttonGo = &flow->gameObject();
    Button* play = MakeButton(engine, "PlayBtn", m, {0.5f, 0.5f}, {0, -180}, {620, 160}, kGold, D::startBtn_10005,
                              [u] { u->PlayBtn(); }, {}, 64, kInk);
    // The first child is also painted first, beneath its siblings. That does not show here, as the
    // button spans y -260 to -100 and the corner row only starts at -275.
    play->transform().SetSiblingIndex(0);  // the keyboard focus starts on it

    // The corners: settings, the gem altar and the birds.
    auto* settings = ui.GetComponent<SettingUIManager>();
    auto* shop = ui.GetComponent<ShopPanelManager>();
    // Three buttons of 300 hang from the row's left, middle and right, leaving 40 units between
    // neighbours: (980 - 900) / 2.
    GameObject* row = Box(engine, "MenuButtons", m, {0.5f, 0.5f}, {0, -340}, {980, 130});
    MakeButton(engine, "SettingBtn", &row->transform(), {0, 0.5f}, {0, 0}, {300, 124}, kButton, 0,
               [settings] { settings->ShowMainSetting(); }, "≡", 64);
    MakeButton(engine, "ShopBtn", &row->transform(), {0.5f, 0.5f}, {0, 0}, {300, 124}, kButton, D::ShopHead_30000,
               [shop] { shop->ShowShopPanel(); }, {}, 40);
    Button* roles = MakeButton(engine, "RoleBtn", &row->transform(), {1, 0.5f}, {0, 0}, {300, 124}, kButton, 0,
                               [settings] { settings->RoleTypeUI(); }, " ", 36);
    // The same component that heads the role panel writes this caption, so both show the same bird
    // title.
    roles->gameObject().GetComponentInChildren<Text>(true)->gameObject().AddComponent<BirdTitleShow>();

    // The handler copies the TestSwitch pointer, the same component that the title's taps call.
    GemCount(engine, m, {1, 1}, {-32, -32}, [testSwitch = ui.GetComponent<TestSwitch>()] { testSwitch->CheatCheck(); });
    ui.gameEntryUI = menu;
    return menu;
}

GameObject* BuildShopPanel(Engine& engine, Transform* root, UIManager& ui) {
    GameObject* shop = CentredPanel(engine, "GameShopUI", root, 980, 1040);
    shop->AddComponent<SettingUIManager4Shop>();
    Transform* s = &shop->transform();
    Text* head = Label(engine, "Head", s, D::ShopHead_30000, 64, kGold);
    head->gameObject().GetComponent<RectTransform>()->anchorMin = {0, 0.88f};
    GemCount(engine, s, {1, 1}, {-36, -150});

    // Two tabs: the altar's upgrades and the video rewards.
    GameObject* tabs = Box(engine, "ShopTabs", s, {0, 1}, {36, -150}, {560, 104});
    auto* group = tabs->AddComponent<ButtonGroup>();
    group->type = ButtonGroup::kShop;
    GameObject* pages = Box(engine, "ShopPages", s, {0.5f, 0}, {0, 170}, {908, 640});
    Plate(*pages, kPanelSoft, 28);
    // The keys are in tab order: index 0 is the altar page, 1 the video rewards. A further tab
    // needs a key here, a higher loop limit and a builder below.
    const int tabKeys[] = {D::ShopHead_30000, D::HighGemRation_300052};
    for (int i = 0; i < 2; ++i) {
        // Tabs are 280 apart and 268 wide, so the second ends at 548 of the row's 560 units. No
        // click handler is passed; the tab is tied to its page through the holder.
        Button* tab = MakeButton(engine, "ShopTab" + std::to_string(i), &tabs->transform(), {0, 0.5f},
                                 {i * 280.0f, 0}, {268, 100}, kButtonQuiet, tabKeys[i], nullptr, {}, 34);
        auto* holder = tab->gameObject().AddComponent<ButtonTaggleHolder>();
        tab->gameObject().AddComponent<SettingButtonTaggleGroupOffController>();
        GameObject* on = Fill(engine, "On", &tab->transform());
        Plate(*on, kButton, 28)->raycastTarget = false;
        // The On plate is created after the tab's label and would cover it; as first child it is
        // painted behind the label.
        on->transform().SetSiblingIndex(0);
        holder->buttonOn = on;
        GameObject* page = Fill(engine, "ShopPage" + std::to_string(i), &pages->transform(), 24);
        // The index must match the tab's position, because it is how the page is numbered.
        page->AddComponent<PannelIdx>()->idx = i;
        holder->pannel = page;
        auto* buttons = ui.GetComponent<ButtonManager>();
        if (i == 0) BuildAltarPage(engine, &page->transform());
        // Without a ButtonManager the second tab and its page still exist, but the page stays
        // empty.
        if (i == 1 && buttons) BuildVideoRewardsPage(engine, &page->transform(), *buttons);
    }
    auto* manager = ui.GetComponent<ShopPanelManager>();
    MakeButton(engine, "ReturnFromShop", s, {0.5f, 0}, {0, 36}, {300, 112}, kButton, 0,
               [manager] { manager->ReturnToMainFromMainShop(); }, "←", 56);
    // This control is optional: without it the panel is still built and stored in the manager.
    if (auto* big = ui.GetComponent<BigPannelShowControl>()) big->shopPannel = shop;
    ui.gameShopUI = shop;
    // Hiding comes last, after the pages are filled and the pointers are stored.
    shop->SetActive(false);
    return shop;
}

// The parts share the height as fractions of 1040: title from 0.88 up, story 0.70 to 0.87, hint
// 0.15 to 0.27, with the cards meant for the space between story and hint. The return button ends
// at 36 + 112 = 148, just under the hint's lower edge at 156, so a change to one band has to be
// checked against its neighbours.
GameObject* BuildRolePanel(Engine& engine, Transform* root, UIManager& ui) {
    GameObject* roles = CentredPanel(engine, "RoleUI", root, 980, 1040);
    Transform* r = &roles->transform();
    // The chosen bird's name and story over the cards to choose from.
    Text* title = Show<BirdTitleShow>(engine, "RoleTitle", r, 64, kGold)->GetComponent<Text>();
    title->gameObject().GetComponent<RectTransform>()->anchorMin = {0, 0.88f};
    Text* desc = Show<BirdDescShow>(engine, "RoleDesc", r, 34, kTextLight)->GetComponent<Text>();
    auto* descRt = desc->gameObject().GetComponent<RectTransform>();
    descRt->anchorMin = {0.06f, 0.70f};
    descRt->anchorMax = {0.94f, 0.87f};
    BuildRoleCards(engine, r);
    Text* hint = Show<BirdBottomDesc>(engine, "RoleHint", r, 30, kTextDim)->GetComponent<Text>();
    auto* hintRt = hint->gameObject().GetComponent<RectTransform>();
    hintRt->anchorMin = {0.06f, 0.15f};
    hintRt->anchorMax = {0.94f, 0.27f};
    // Fetched here without a null check and used only at the click, so the component must be on
    // the ui object beforehand.
    auto* settings = ui.GetComponent<SettingUIManager>();
    MakeButton(engine, "ReturnFromRole", r, {0.5f, 0}, {0, 36}, {300, 112}, kButton, 0,
               [settings] { settings->ReturnToMainFromRole(); }, "←", 56);
    ui.roleUI = roles;
    roles->SetActive(false);
    return roles;
}

}  // namespace qv
