/*
 * Builds the settings screen as one tree of UI objects: a column of tabs, six pages that share one
 * rect, and a bar of navigation buttons. Small helpers make the rows, and their type argument is
 * the display component that shows a setting's state. Clicks take another path: lambdas call
 * SettingUIManager, UIManager or DirectStickManager, and the displays are only handed the objects
 * and texts they work on. BuildSettingsPanel puts it together, passes the panel, the tabs and some
 * rows to UIManager and the components beside it, and leaves the panel inactive.
 */
#include "content/galaxy/galaxy_menu.hpp"
#include "content/ui/offer_panels.hpp"
#include "content/ui/panel_parts.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "game/flight/direct_stick_manager.hpp"
#include "game/ui/button_manager.hpp"
#include "game/ui/button_group.hpp"
#include "game/ui/over_bird_display.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/keyed_txt_shows.hpp"
#include "game/ui/lang_checker.hpp"
#include "game/ui/record_txt_shows.hpp"
#include "game/ui/state_panels.hpp"
#include "game/ui/setting_shows.hpp"
#include "game/ui/setting_ui_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/ui/volume_show.hpp"

namespace qv {

namespace {

using namespace ui_kit;
using D = DescContent;

// The layout is worked out by hand from these sizes, in canvas units, so changing one moves the
// others.
constexpr float kPanelW = 1000, kPanelH = 1040;
// 72 is three margins of 24: left of the tabs, between tabs and pages, and right of the pages.
// That gives 1000 - 250 - 72 = 678.
constexpr float kTabsW = 250, kPageW = kPanelW - kTabsW - 72;
// A page is inset by 24 on both sides, which leaves rows 678 - 48 = 630 wide.
constexpr float kRowW = kPageW - 48;
// Rows are compact so a page holds every row of the settings list without scrolling.
constexpr float kRowH = 88;
// Used between the rows of a page and between those of the settings list, so both keep the same
// rhythm.
constexpr float kRowGap = 10;

// What each tab says; the pages are Galaxy, the Journey offers, the settings, the statistics, how
// to play and the credits.
constexpr int kTabKeys[] = {D::N200020MetGalaxy, D::N300090_Journey_Mode_title, D::sound_20001,
                            D::static_desc_40099, D::_20005_tutorial, D::studio_50000};

// The column a row sits in does not stretch its children, so the size set here is the size the row
// keeps.
GameObject* Row(Engine& engine, const std::string& name, Transform* parent, float height = kRowH) {
    GameObject* row = CreateUiObject(engine, name, parent);
    row->GetComponent<RectTransform>()->sizeDelta = {kRowW, height};
    return row;
}

// A button filling a row; the row is what the settings list shows and hides.
Button* RowButton(Engine& engine, const std::string& name, Transform* parent, int key, std::function<void()> click) {
    GameObject* row = Row(engine, name, parent);
    return MakeButton(engine, "Button", &row->transform(), {0.5f, 0.5f}, {0, 0}, {kRowW, kRowH}, kButtonQuiet, key,
                      std::move(click), {}, 36);
}

// A button whose label is a text display of type T.
template <class T>
Button* RowShowButton(Engine& engine, const std::string& name, Transform* parent, std::function<void()> click) {
    Button* b = RowButton(engine, name, parent, 0, std::move(click));
    GameObject* label = CreateUiObject(engine, "Label", &b->transform());
    label->GetComponent<RectTransform>()->StretchToParent();
    auto* text = label->AddComponent<Text>();
    text->fontSize = 36;
    text->color = kTextLight;
    text->alignment = TextAnchor::MiddleCenter;
    // The label covers the whole button, so it must let the pointer through to the plate below.
    text->raycastTarget = false;
    label->AddComponent<T>();
    return b;
}

// A switch at the button's right end: a gold track with the knob right while on, a dim one with
// the knob left while off; the display T shows the one that fits.
template <class T>
void Switch(Engine& engine, Button* b) {
    GameObject* box = Box(engine, "Switch", &b->transform(), {1, 0.5f}, {-20, 0}, {84, 44});
    // The display sits on the button's own object, while the looks it switches are children of the
    // box.
    auto* show = b->gameObject().AddComponent<T>();
    // Both looks fill the same box, one over the other, so the display has to keep one of them
    // hidden. In the 84 wide track the 36 wide knob spans 44 to 80 when on and 4 to 40 when off, 4
    // units from the edge each time.
    for (const bool on : {true, false}) {
        GameObject* look = Fill(engine, on ? "On" : "Off", &box->transform());
        Plate(*look, on ? kGold : kButtonQuiet, 22)->raycastTarget = false;
        GameObject* knob = Box(engine, "Knob", &look->transform(), {on ? 1.0f : 0.0f, 0.5f}, {on ? -4.0f : 4.0f, 0},
                               {36, 36});
        Plate(*knob, kTextLight, 18)->raycastTarget = false;
        (on ? show->onBtn : show->offBtn) = look;
    }
}

// Three marks at the button's right end, growing in size; the display T lights the chosen one.
template <class T>
void ThreeMarks(Engine& engine, Button* b) {
    auto* show = b->gameObject().AddComponent<T>();
    for (int i = 0; i < 3; ++i) {
        // Sizes come out as 18, 24 and 30. The right edges lie 100, 60 and 20 units in from the
        // button's end, so the largest mark is outermost.
        const float size = 18.0f + 6.0f * float(i);
        GameObject* mark = Box(engine, "Mark" + std::to_string(i), &b->transform(), {1, 0.5f},
                               {-20.0f - float(2 - i) * 40.0f, 0}, {size, size});
        Plate(*mark, kButtonQuiet, size / 2)->raycastTarget = false;
        // The lit disc covers its dim mark completely, so showing or hiding this one object is
        // enough to light a choice.
        GameObject* lit = Fill(engine, "Lit", &mark->transform());
        Plate(*lit, kGold, size / 2)->raycastTarget = false;
        show->choices[std::size_t(i)] = lit;
    }
}

void Header(Engine& engine, Transform* page, int key) {
    GameObject* row = Row(engine, "Header", page, 90);
    Label(engine, "Text", &row->transform(), key, 50, kGold);
}

// The height is fixed by the caller and does not follow the text. A long translation shrinks
// instead, down to half the font size, through the best fit that Label turns on.
void Paragraph(Engine& engine, Transform* page, int key, float height, int fontSize = 34) {
    GameObject* row = Row(engine, "Paragraph", page, height);
    Text* text = Label(engine, "Text", &row->transform(), key, fontSize, kTextLight);
    text->alignment = TextAnchor::UpperLeft;
}

// A volume: its name and a slider that shows and stores the setting (T).
template <class T>
void VolumeRow(Engine& engine, Transform* page, int key) {
    GameObject* row = Row(engine, "Volume", page);
    Text* name = Label(engine, "Name", &row->transform(), key, 36, kTextLight);
    // The name keeps the left 30 percent, 189 of 630 units. The slider is 415.8 wide and ends 16
    // from the right, so it starts at about 198 and the two do not meet.
    name->gameObject().GetComponent<RectTransform>()->anchorMax = {0.3f, 1};
    // The slider's object is as tall as the row although the bar drawn in it is only 20 high, so
    // the focus glow, with radius 44, frames the whole control.
    GameObject* track = Box(engine, "Slider", &row->transform(), {1, 0.5f}, {-16, 0}, {kRowW * 0.66f, kRowH});
    auto* slider = track->AddComponent<Slider>();
    GameObject* bar = Box(engine, "Track", &track->transform(), {0.5f, 0.5f}, {0, 0}, {kRowW * 0.62f, 20});
    Plate(*bar, kButtonQuiet, 10)->raycastTarget = false;
    GameObject* area = Fill(engine, "FillArea", &bar->transform());
    GameObject* fill = Fill(engine, "Fill", &area->transform());
    Plate(*fill, kGold, 10)->raycastTarget = false;
    // Fill and handle each get an area the size of the bar, so both are measured along the same
    // length.
    GameObject* handleArea = Fill(engine, "HandleArea", &bar->transform());
    GameObject* handle = Box(engine, "Handle", &handleArea->transform(), {0.5f, 0.5f}, {0, 0}, {64, 64});
    Image* knob = Plate(*handle, kTextLight, 32);
    FocusGlow(engine, *track, 44);
    slider->fillRect = fill->GetComponent<RectTransform>();
    slider->handleRect = handle->GetComponent<RectTransform>();
    slider->targetGraphic = knob;
    // The display goes on last and gets a slider whose fill, handle and graphic are already set.
    track->AddComponent<T>()->slider = slider;
}

// The three language toggles, each named in its own language.
void LanguageRow(Engine& engine, Transform* page) {
    GameObject* row = Row(engine, "Languages", page);
    Across(*row, 12);
    // One group: choosing a language turns the others' selected look off at once.
    auto* group = row->AddComponent<ToggleGroup>();
    // The position in this list is the language number given to LangChecker, so the order must
    // match the numbers used there.
    const char* names[] = {"English", "简体中文", "繁體中文"};
    for (int lang = 0; lang < 3; ++lang) {
        GameObject* o = CreateUiObject(engine, std::string("Lang") + std::to_string(lang), &row->transform());
        // Two gaps of 12 are taken off first: (630 - 24) / 3 = 202 for each toggle.
        o->GetComponent<RectTransform>()->sizeDelta = {(kRowW - 24) / 3, kRowH};
        // Every toggle starts in the unselected colour; the checker is given the plate and the
        // word to mark the chosen one.
        Image* plate = Plate(*o, LangChecker::offColor, 28);
        auto* toggle = o->AddComponent<Toggle>();
        toggle->targetGraphic = plate;
        toggle->SetGroup(group);
        FocusGlow(engine, *o, 28);
        // Key 0 makes this a literal text, so the names stay as written when the language changes.
        Text* word = Label(engine, "Word", &o->transform(), 0, 36, kTextLight, names[lang]);
        auto* checker = o->AddComponent<LangChecker>();
        checker->ThisLangNum = lang;
        checker->select_go = plate;
        checker->word = word;
    }
}

// The pages fill the same rect and lie over one another, so only one of them should be active at a
// time. The index is what ties a page to its tab, not its place among the siblings.
GameObject* Page(Engine& engine, Transform* pages, int idx) {
    GameObject* page = Fill(engine, "SettingPage" + std::to_string(idx), pages, 24);
    page->AddComponent<PannelIdx>()->idx = idx;
    Column(*page, kRowGap);
    return page;
}

// Takes a function that adds the display rather than a type, so one plain function serves all the
// records; Add below supplies a match for each type.
void RecordRow(Engine& engine, Transform* page, int key, Component* (*make)(GameObject&)) {
    // At 72 a row is lower than usual so that the page fits: a header of 90, eight rows of 72 and
    // eight gaps of 10 make 746 of the 792 units inside a page.
    GameObject* row = Row(engine, "Record", page, 72);
    Text* name = Label(engine, "Name", &row->transform(), key, 34, kTextDim);
    name->alignment = TextAnchor::MiddleLeft;
    name->gameObject().GetComponent<RectTransform>()->anchorMax = {0.7f, 1};
    GameObject* value = CreateUiObject(engine, "Value", &row->transform());
    auto* rt = value->GetComponent<RectTransform>();
    // Name and value split the row at 70 percent. With a zero sizeDelta the value fills exactly
    // the rest, 189 units.
    rt->anchorMin = {0.7f, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    auto* text = value->AddComponent<Text>();
    text->fontSize = 36;
    text->color = kTextLight;
    text->alignment = TextAnchor::MiddleRight;
    text->raycastTarget = false;
    // Runs once the Text is in place, since the display shares its object.
    make(*value);
}

// The joystick row: a button that cycles its size, then the three schemes, each a little screen
// with the stick where that scheme puts it (lit for the chosen one).
GameObject* StickRow(Engine& engine, Transform* list, SettingUIManager* sui) {
    constexpr float kGap = 12, kSizeW = kRowW * 0.46f;
    // Three gaps: one after the size button and two between the schemes. That is (630 - 289.8 -
    // 36) / 3 = 101.4 each, and the last one ends flush with the row.
    constexpr float kSchemeW = (kRowW - kSizeW - 3 * kGap) / 3;
    GameObject* row = Row(engine, "StickTypeBtn", list);
    Button* size = MakeButton(engine, "Button", &row->transform(), {0, 0.5f}, {0, 0}, {kSizeW, kRowH}, kButtonQuiet,
                              D::n210010_control_size, [sui] { sui->ChangeControlSize(); }, {}, 36);
    ThreeMarks<ShowControlSize>(engine, size);
    // Sits on the row, so the three scheme buttons share one manager, which also receives their
    // marks.
    auto* schemes = row->AddComponent<DirectStickManager>();
    struct Scheme {
        int idx;
        glm::vec2 stickAt;  // within the little screen
        Ref<JoystickDirectBtn> DirectStickManager::*button;
    };
    // Each entry ties the number passed to SelectOne to a stick position and to the field that
    // receives the mark. The fields do not follow the drawn positions: middleBtn gets the mark on
    // the right and rightBtn the centred one.
    constexpr Scheme kSchemes[] = {{-1, {0.22f, 0.28f}, &DirectStickManager::leftBtn},
                                   {1, {0.78f, 0.28f}, &DirectStickManager::middleBtn},
                                   {0, {0.5f, 0.5f}, &DirectStickManager::rightBtn}};
    for (int i = 0; i < 3; ++i) {
        const Scheme& s = kSchemes[i];
        const float x = kSizeW + kGap + float(i) * (kSchemeW + kGap);
        // The lambda copies the index because kSchemes is gone once this function returns, while
        // the click comes later.
        Button* b = MakeButton(engine, "StickScheme" + std::to_string(s.idx), &row->transform(), {0, 0.5f}, {x, 0},
                               {kSchemeW, kRowH}, kButtonQuiet, 0, [schemes, idx = s.idx] { schemes->SelectOne(idx); });
        // Anchor and pivot share the same fraction, so the 30 unit mark stays inside the button
        // for any position from 0 to 1.
        GameObject* stick = Box(engine, "Stick", &b->transform(), s.stickAt, {0, 0}, {30, 30});
        Plate(*stick, kTextLight, 15)->raycastTarget = false;
        schemes->*s.button = stick->AddComponent<JoystickDirectBtn>();
    }
    return row;
}

// Holds only for buttons whose direct parent is their row, as RowButton and RowShowButton make
// them.
GameObject* RowOf(Button* b) { return &b->transform().parent()->gameObject(); }

// Returns the base type so that every instance has the one signature RecordRow accepts.
template <class T>
Component* Add(GameObject& o) {
    return o.AddComponent<T>();
}

}  // namespace

// The UIManager's object must already carry a SettingUIManager, because the click handlers keep
// its plain pointer and use it unchecked. Both managers must outlive the panel for the same
// reason. ButtonManager and BigPannelShowControl may be absent; their parts are then skipped.
GameObject* BuildSettingsPanel(Engine& engine, Transform* root, UIManager& ui) {
    UIManager* u = &ui;
    auto* sui = ui.GetComponent<SettingUIManager>();
    GameObject* panel = CentredPanel(engine, "GameSettingUI", root, kPanelW, kPanelH);
    Transform* p = &panel->transform();

    // Hung from the top right corner, 840 high, so it ends 176 above the panel's bottom. The
    // navigation bar reaches up to 152, which leaves a margin of 24.
    GameObject* pages = Box(engine, "Pages", p, {1, 1}, {-24, -24}, {kPageW, kPanelH - 200});
    Plate(*pages, kPanelSoft, 28);

    // The pages; those a later part fills hold only their header for now.
    GameObject* galaxy = Page(engine, &pages->transform(), 0);
    Header(engine, &galaxy->transform(), D::N200020MetGalaxy);
    Paragraph(engine, &galaxy->transform(), D::N200022_TIP_Galaxy, 140);
    BuildGalaxyMenu(engine, &galaxy->transform(), kRowW);

    GameObject* journey = Page(engine, &pages->transform(), 1);
    Header(engine, &journey->transform(), D::N300090_Journey_Mode_title);
    Paragraph(engine, &journey->transform(), D::N300091_Journey_Mode_desc, 300);
    // Without a ButtonManager the offers are left out and the column closes up round the rows that
    // remain.
    if (auto* buttons = ui.GetComponent<ButtonManager>()) BuildJourneyOffers(engine, &journey->transform(), *buttons);
    GameObject* missions = Row(engine, "MissionLines", &journey->transform(), 2 * 56 + 24);
    BuildMissionLines(engine, &missions->transform());
    // The companions freed so far in the run.
    GameObject* companions = Row(engine, "Companions", &journey->transform(), 80);
    Across(*companions, 10);
    companions->AddComponent<SmallBirdShow>();

    GameObject* options = Page(engine, &pages->transform(), 2);
    Transform* o = &options->transform();
    VolumeRow<MusicVolumeShow>(engine, o, D::music_20002);
    VolumeRow<SoundVolumeShow>(engine, o, D::sound_20001);
    LanguageRow(engine, o);
    GameObject* list = CreateUiObject(engine, "SettingList", o);
    list->GetComponent<RectTransform>()->sizeDelta = {kRowW, 500};
    Column(*list, kRowGap);
    // Collects the rows as they are made below. It gets whole rows, not buttons, so that hiding
    // one hides everything in it and leaves no empty slot with a button missing.
    auto* byState = list->AddComponent<GameStateBtnShow>();
    Transform* l = &list->transform();
    Button* bars = RowButton(engine, "HealthBtn", l, D::bar_20003, [sui] { sui->TaggleBar(); });
    Switch<HealthBarBtnShow>(engine, bars);
    byState->healthBtn = RowOf(bars);
    Button* combo = RowButton(engine, "DetailScoreBtn", l, D::_200001_scoreDetail, [sui] { sui->TaggleCombo(); });
    Switch<ComboListBtnShow>(engine, combo);
    byState->detailScoreBtn = RowOf(combo);
    Button* view = RowShowButton<ViewSetDesc>(engine, "ViewTypeBtn", l, [sui] { sui->ChangeViewType(); });
    ThreeMarks<ShowViewTypeController>(engine, view);
    byState->viewTypeBtn = RowOf(view);
    byState->stickTypeBtn = StickRow(engine, l, sui);
    Button* perform = RowShowButton<PerformanceDesc>(engine, "PerformanceBtn", l, [sui] { sui->TagglePerformance(); });
    Switch<PerformListBtnShow>(engine, perform);
    // An action rather than a setting, so it has neither a switch nor marks.
    byState->tutorialBtn = RowOf(RowButton(engine, "TutorialBtn", l, D::_20005_tutorial, [sui] { sui->ShowTutorial(); }));
    GameObject* deleteArea = Row(engine, "DeleteDataArea", l);
    MakeButton(engine, "DeleteBtn", &deleteArea->transform(), {0.5f, 0.5f}, {0, 0}, {kRowW, kRowH},
               {0.62f, 0.22f, 0.28f, 0.9f}, D::data_20004, [sui] { sui->ResetData(); }, {}, 38);
    // This row was made directly, so it is stored as it is, without RowOf. UIManager gets the same
    // object on the next line.
    byState->deleteBtn = deleteArea;
    ui.DeleteDataArea = deleteArea;

    GameObject* stats = Page(engine, &pages->transform(), 3);
    Transform* st = &stats->transform();
    Header(engine, st, D::static_desc_40099);
    RecordRow(engine, st, D::allDis_40000, Add<TotalDistanceShow>);
    RecordRow(engine, st, D::mostFarDis_40001, Add<MaxDistanceShow>);
    RecordRow(engine, st, D::max_score_40007, Add<HighestScoreShow>);
    RecordRow(engine, st, D::destroy_40002, Add<HistoryDestroyShow>);
    RecordRow(engine, st, D::injuredCnt_40005, Add<InjuredShow>);
    RecordRow(engine, st, D::pop_cnt_40013, Add<PopCountShow>);
    RecordRow(engine, st, D::enlight_pylon_cnt_40010, Add<EnlightPylonCountShow>);
    RecordRow(engine, st, D::find_company_cnt_40011, Add<FindCompanyCountShow>);

    GameObject* howTo = Page(engine, &pages->transform(), 4);
    Header(engine, &howTo->transform(), D::_20005_tutorial);
    Paragraph(engine, &howTo->transform(), D::_20006_tutorial_context, 420, 36);

    GameObject* credits = Page(engine, &pages->transform(), 5);
    Header(engine, &credits->transform(), D::studio_50000);
    Paragraph(engine, &credits->transform(), D::game_author_50001, 70);
    Paragraph(engine, &credits->transform(), D::music_author_50002, 70);
    Paragraph(engine, &credits->transform(), D::player_group_50003, 120);

    // The tab column on the left: one tab per page.
    GameObject* left = Box(engine, "LeftPannel", p, {0, 1}, {24, -24}, {kTabsW, kPanelH - 200});
    Column(*left, 14);
    auto* group = left->AddComponent<ButtonGroup>();
    group->type = ButtonGroup::kSetting;
    // Tab i opens the page of index i, which the settings manager finds by its PannelIdx.
    for (int i = 0; i < 6; ++i) {
        GameObject* tabObject = CreateUiObject(engine, "Tab" + std::to_string(i), &left->transform());
        tabObject->GetComponent<RectTransform>()->sizeDelta = {kTabsW, 118};
        Image* plate = Plate(*tabObject, kButtonQuiet, 28);
        auto* tab = tabObject->AddComponent<Button>();
        tab->targetGraphic = plate;
        // Made before the glow and the label, so that it covers the plate but not the word. It is
        // handed to the tab's holder below.
        GameObject* on = Fill(engine, "On", &tabObject->transform());
        Plate(*on, kButton, 28)->raycastTarget = false;
        FocusGlow(engine, *tabObject, 28);
        Label(engine, "Label", &tabObject->transform(), kTabKeys[i], 34, kTextLight)
            ->gameObject()
            .GetComponent<RectTransform>()
            ->sizeDelta = {-20, -8};
        tabObject->AddComponent<ButtonTaggleHolder>()->buttonOn = on;
        tabObject->AddComponent<SettingButtonTaggleGroupOffController>();
    }

    // Keyboard focus starts on the tabs.
    left->transform().SetSiblingIndex(0);

    // Back to the menu, back to play, or leave the run for the menu.
    GameObject* navi = Box(engine, "NaviBtns", p, {0.5f, 0}, {0, 32}, {kPanelW - 48, 120});
    auto* naviBtns = navi->AddComponent<NaviBtns>();
    naviBtns->_returnFromMain = &MakeButton(engine, "ReturnFromMain", &navi->transform(), {0.5f, 0.5f}, {0, 0},
                                            {340, 116}, kButton, 0, [sui] { sui->ReturnToMainFromMainSetting(); }, "←", 56)
                                     ->gameObject();
    naviBtns->_return = &MakeButton(engine, "Return", &navi->transform(), {0.5f, 0.5f}, {190, 0}, {340, 116}, kGold, 0,
                                    [u] { u->TagglePause(); }, "▶", 52, kInk)
                             ->gameObject();
    naviBtns->_toMain = &MakeButton(engine, "ToMain", &navi->transform(), {0.5f, 0.5f}, {-190, 0}, {340, 116}, kButton, 0,
                                    [u] { u->ReturnToMain(); }, "≡", 60)
                             ->gameObject();
    // The same object as the resume button above, kept under a second reference and not a second
    // button.
    ui.pauseToPlay = naviBtns->_return;

    if (auto* big = ui.GetComponent<BigPannelShowControl>()) {
        big->settingPannel = panel;
        big->leftPannel = left;
    }
    ui.gameSettingUI = panel;
    // Hidden only after the whole tree is built and wired; the reference in ui.gameSettingUI is
    // there to open it later.
    panel->SetActive(false);
    return panel;
}

}  // namespace qv
