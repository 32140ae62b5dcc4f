#include "content/ui/panel_parts.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/multi_reward_manager.hpp"
#include "game/ads/offer_buttons.hpp"
#include "game/ui/button_manager.hpp"
#include "game/ui/dec_distance_show.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/game_over_ui.hpp"
#include "game/ui/keyed_txt_shows.hpp"
#include "game/ui/lang_manager.hpp"
#include "game/ui/pause_control.hpp"
#include "game/ui/record_txt_shows.hpp"
#include "game/ui/score_txt_shows.hpp"
#include "game/ui/state_panels.hpp"
#include "game/ui/take_picture_manager.hpp"
#include "game/ui/test_switch.hpp"
#include "game/ui/setting_ui_manager.hpp"
#include "game/ui/text_show_controller.hpp"
#include "game/ui/dice_ui_show.hpp"
#include "game/ui/gem_flash_show.hpp"
#include "game/ui/shop_panel_manager.hpp"
#include "game/ui/mission_line_show.hpp"
#include "game/ui/not_enough_enegy.hpp"
#include "game/ui/over_bird_display.hpp"
#include "game/ui/ui_effects.hpp"
#include "game/ui/unit_rows.hpp"
#include "game/ui/ui_manager.hpp"

namespace qv {

namespace {

using namespace ui_kit;
using D = DescContent;

Text* PlainText(GameObject& o, int fontSize, glm::vec4 color, TextAnchor alignment) {
    auto* text = o.AddComponent<Text>();
    text->fontSize = fontSize;
    text->color = color;
    text->alignment = alignment;
    text->raycastTarget = false;
    // Big figures may be taller than their box; they are never cut away.
    text->verticalOverflow = Text::VerticalOverflow::Overflow;
    return text;
}

// One status chip: a mark and a value display of type T.
template <class T>
GameObject* Chip(Engine& engine, const char* name, Transform* parent, const char* mark, glm::vec4 markColor) {
    GameObject* chip = CreateUiObject(engine, name, parent);
    chip->GetComponent<RectTransform>()->sizeDelta = {210, 76};
    Plate(*chip, kPanelSoft, 38);
    Label(engine, "Mark", &chip->transform(), 0, 38, markColor, mark)
        ->gameObject()
        .GetComponent<RectTransform>()
        ->anchorMax = {0.36f, 1};
    GameObject* value = CreateUiObject(engine, "Value", &chip->transform());
    auto* rt = value->GetComponent<RectTransform>();
    rt->anchorMin = {0.36f, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {-16, 0};
    PlainText(*value, 38, kTextLight, TextAnchor::MiddleLeft);
    value->AddComponent<T>();
    return chip;
}

constexpr glm::vec4 kHealthColor{1, 0.42f, 0.45f, 1}, kEnegyColor{0.45f, 0.85f, 1, 1};

// A row of round units for the display T: a dim ground, the display colours them.
template <class T>
void UnitRow(Engine& engine, Transform* parent, const char* name, int count, float size, glm::vec2 anchor,
             glm::vec2 offset, glm::vec4 full) {
    GameObject* row = Box(engine, name, parent, anchor, offset, {count * (size + 10), size});
    Across(*row, 10);
    for (int i = 0; i < count; ++i) {
        GameObject* unit = CreateUiObject(engine, "Unit" + std::to_string(i), &row->transform());
        unit->GetComponent<RectTransform>()->sizeDelta = {size, size};
        Plate(*unit, full, size / 2)->raycastTarget = false;
    }
    auto* show = row->AddComponent<T>();
    show->finalColor = full;
    show->lightColor = {full.r, full.g, full.b, 0.8f};
    show->darkColor = {0.1f, 0.12f, 0.2f, 0.6f};
}

// A bar for the display T: a slider nobody drags, as long as the limit's units.
template <class T>
void UnitBar(Engine& engine, Transform* parent, const char* name, glm::vec4 color, float pixelsPerUnit) {
    GameObject* track = CreateUiObject(engine, name, parent);
    track->GetComponent<RectTransform>()->sizeDelta = {180, 24};
    Plate(*track, kButtonQuiet, 12)->raycastTarget = false;
    auto* slider = track->AddComponent<Slider>();
    slider->interactable = false;
    GameObject* area = Fill(engine, "FillArea", &track->transform());
    GameObject* fill = Fill(engine, "Fill", &area->transform());
    Plate(*fill, color, 12)->raycastTarget = false;
    slider->fillRect = fill->GetComponent<RectTransform>();
    track->AddComponent<T>()->pixelsPerUnit = pixelsPerUnit;
}

// A pause mark drawn as two rounded bars.
void PauseMark(Engine& engine, Transform* button) {
    for (float x : {-16.0f, 16.0f}) {
        GameObject* bar = Box(engine, "Bar", button, {0.5f, 0.5f}, {x, 0}, {18, 56});
        Plate(*bar, kTextLight, 9)->raycastTarget = false;
    }
}

constexpr float kSummaryRowH = 64;

// One line of the game-over summary: its name and its value display.
template <class T>
void SummaryRow(Engine& engine, Transform* parent, int key, T** shown = nullptr) {
    GameObject* row = CreateUiObject(engine, "Summary", parent);
    row->GetComponent<RectTransform>()->sizeDelta = {760, kSummaryRowH};
    Text* name = Label(engine, "Name", &row->transform(), key, 40, kTextDim);
    name->alignment = TextAnchor::MiddleLeft;
    name->gameObject().GetComponent<RectTransform>()->anchorMax = {0.62f, 1};
    GameObject* value = CreateUiObject(engine, "Value", &row->transform());
    auto* rt = value->GetComponent<RectTransform>();
    rt->anchorMin = {0.62f, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    PlainText(*value, 48, kTextLight, TextAnchor::MiddleRight);
    T* show = value->AddComponent<T>();
    if (shown) *shown = show;
}

}  // namespace

GameObject* BuildPlayPanel(Engine& engine, Transform* root, UIManager& ui) {
    GameObject* play = Fill(engine, "GamePlayUI", root);
    Transform* p = &play->transform();
    UIManager* u = &ui;

    GameObject* pauseArea = Box(engine, "PauseControl", p, {0, 1}, {32, -32}, {128, 128});
    Button* pause = MakeButton(engine, "PauseBtn", &pauseArea->transform(), {0.5f, 0.5f}, {0, 0}, {128, 128},
                               kPanelSoft, 0, [u] {
                                   UIManager::ButtonSound();
                                   u->TagglePause();
                               });
    pause->GetComponent<Image>()->cornerRadius = 64;
    PauseMark(engine, &pause->transform());
    pauseArea->AddComponent<PauseControl>()->_pauseBtn = pause;

    // The distance flown, large at the top middle.
    GameObject* distance = Box(engine, "Distance", p, {0.5f, 1}, {0, -32}, {360, 104});
    Plate(*distance, kButtonQuiet, 52)->raycastTarget = false;
    GameObject* figure = Fill(engine, "Figure", &distance->transform());
    PlainText(*figure, 60, kTextLight, TextAnchor::MiddleCenter);
    figure->AddComponent<DecDistanceShow>();

    // The run's status under the pause button: difficulty, wisps destroyed, gems gathered.
    GameObject* status = Box(engine, "PlayStatusArea", p, {0, 1}, {32, -184}, {210, 76 * 3 + 24});
    Column(*status, 12);
    status->GetComponent<VerticalLayoutGroup>()->childAlignment = TextAnchor::UpperLeft;
    auto* byState = status->AddComponent<StatusPannel4State>();
    byState->_hard_level = Chip<HardLevelShow>(engine, "HardLevel", &status->transform(), "▲", kTextLight);
    byState->_destroy_status = Chip<GhostDestroyShow>(engine, "Destroyed", &status->transform(), "×", {1, 0.55f, 0.55f, 1});
    byState->_gem_collect = Chip<CurrentGemAbtainedByCollect>(engine, "Gems", &status->transform(), "◆", kGold);
    ui.PlayStatusArea = status;

    // Along the bottom: the health units, and over them (when the setting asks) both bars; the
    // energy units above, with the not-enough blink behind them.
    GameObject* bars = Box(engine, "ShowHealthAndEnegyBarArea", p, {0.5f, 0}, {0, 40}, {600, 150});
    UnitRow<HealthUIShow>(engine, &bars->transform(), "HealthUnits", 3, 56, {0.5f, 1}, {0, 0}, kHealthColor);
    GameObject* bar = Box(engine, "HealthEnegyBar", &bars->transform(), {0.5f, 0}, {0, 0}, {600, 80});
    Plate(*bar, kPanelSoft, 24)->raycastTarget = false;
    Column(*bar, 8, 12);
    UnitBar<HealthShow>(engine, &bar->transform(), "HealthBar", kHealthColor, 60);
    UnitBar<EnegyShow>(engine, &bar->transform(), "EnegyBar", kEnegyColor, 30);
    ui.ShowHealthAndEnegyBarArea = bars;
    ui.HealthEnegyBar = bar;
    GameObject* enegy = Box(engine, "EnegyShowArea", p, {0.5f, 0}, {0, 200}, {600, 50});
    GameObject* blink = Fill(engine, "NotEnoughEnegy", &enegy->transform());
    Plate(*blink, {1, 0.3f, 0.3f, 0}, 25)->raycastTarget = false;
    blink->AddComponent<NotEnoughEnegy>();
    UnitRow<EnegyUIShow>(engine, &enegy->transform(), "EnegyUnits", 6, 36, {0.5f, 0.5f}, {0, 0}, kEnegyColor);
    ui.EnegyShowArea = enegy;

    // The run's gems flash up at the top right as they are gathered.
    GameObject* gems = Box(engine, "GotCoinShow", p, {1, 1}, {-32, -100}, {220, 88});
    Plate(*gems, HasCoinShow4PlayStatus::kYellow, 44)->raycastTarget = false;
    Label(engine, "Count", &gems->transform(), 0, 48, kInk, "0");
    gems->AddComponent<HasCoinShow4PlayStatus>();

    // What the round counts: the distance and the current missions at the right edge.
    GameObject* figures = Fill(engine, "RoundFiguresArea", p);
    ui.RoundFiguresArea = figures;
    distance->transform().SetParent(&figures->transform(), false);
    GameObject* missions = Box(engine, "MissionLines", &figures->transform(), {1, 0.5f}, {-32, 260}, {320, 2 * 56 + 24});
    Plate(*missions, kButtonQuiet, 28)->raycastTarget = false;
    BuildMissionLines(engine, &missions->transform());

    // The weather dice under the missions, once it is bought; a mode that counts nothing and holds
    // its own sky hides it with the figures.
    GameObject* diceArea = Box(engine, "DiceArea", &figures->transform(), {1, 0.5f}, {-32, 120}, {128, 128});
    auto* shop = ui.GetComponent<ShopPanelManager>();
    Button* dice = MakeButton(engine, "DiceBtn", &diceArea->transform(), {0.5f, 0.5f}, {0, 0}, {128, 128}, kPanelSoft, 0,
                              [shop] {
                                  UIManager::ButtonSound();
                                  shop->RtnWeather();
                              });
    dice->GetComponent<Image>()->cornerRadius = 32;
    // A die's five: a white face with four corner pips and a middle one.
    GameObject* face = Box(engine, "Face", &dice->transform(), {0.5f, 0.5f}, {0, 0}, {76, 76});
    Plate(*face, kTextLight, 16)->raycastTarget = false;
    for (const glm::vec2 at : {glm::vec2(-20, -20), glm::vec2(20, -20), glm::vec2(0, 0), glm::vec2(-20, 20), glm::vec2(20, 20)}) {
        GameObject* pip = Box(engine, "Pip", &face->transform(), {0.5f, 0.5f}, at, {14, 14});
        Plate(*pip, kInk, 7)->raycastTarget = false;
    }
    shop->DiceBtn = dice;
    diceArea->AddComponent<DiceUIShow>()->buttonGo = &dice->gameObject();

    // The picture area (shown in test mode only): a touch saves the screen.
    Button* picture = MakeButton(engine, "PictureArea", p, {1, 1}, {-32, -32}, {128, 128}, kPanelSoft, 0, [] {
        if (TakePictureManager* pictures = TakePictureManager::Instance()) pictures->CaptureScreenshot("");
    }, "◉", 56);
    ui.PictureArea = &picture->gameObject();

    // The test buttons under the status (test mode only): gems and records, and a new sky with a
    // companion.
    GameObject* tests = Box(engine, "TestButtonArea", p, {0, 1}, {32, -460}, {128, 272});
    Column(*tests, 16);
    auto* testSwitch = ui.GetComponent<TestSwitch>();
    Button* moreGems = MakeButton(engine, "TestBtn2", &tests->transform(), {0.5f, 0.5f}, {0, 0}, {128, 128}, kPanelSoft, 0,
                              [testSwitch] { testSwitch->TestBtn2(); }, "◆", 56);
    auto* settings = ui.GetComponent<SettingUIManager>();
    MakeButton(engine, "ChangeBackCloud", &tests->transform(), {0.5f, 0.5f}, {0, 0}, {128, 128}, kPanelSoft, 0,
               [settings] { settings->ChangeBackCloud(); }, "☁", 56);
    tests->AddComponent<CheatBtnShow>()->_button1Go = &moreGems->gameObject();
    ui.TestButtonArea = tests;
    play->AddComponent<PlayUIShow>()->playStatus = status;

    ui.gameplayUI = play;
    ui.gameplayingUI = play;
    play->SetActive(false);
    return play;
}

void BuildMissionLines(Engine& engine, Transform* parent) {
    Column(parent->gameObject(), 8, 12);
    for (int i = 0; i < 2; ++i) {
        GameObject* line = CreateUiObject(engine, "MissionLine" + std::to_string(i), parent);
        line->GetComponent<RectTransform>()->sizeDelta = {280, 48};
        PlainText(*line, 36, kTextLight, TextAnchor::MiddleLeft);
        line->AddComponent<MissionLineShow>()->missionLineIndex = i;
    }
}

void BuildMessageBoard(Engine& engine, Transform* root) {
    // A soft plate behind the words keeps them readable over white clouds.
    GameObject* board = Box(engine, "TextShowController", root, {0.5f, 0.5f}, {0, 250}, {900, 150});
    Image* backing = Plate(*board, kButtonQuiet, 75);
    backing->raycastTarget = false;
    backing->color.a = 0;
    GameObject* words = Fill(engine, "Words", &board->transform(), 24);
    Text* text = PlainText(*words, 50, kTextLight, TextAnchor::MiddleCenter);
    text->color.a = 0;
    auto* controller = board->AddComponent<TextShowController>();
    controller->_text_board = text;
    controller->_backing = backing;
    controller->backingAlpha = kButtonQuiet.a;
    board->AddComponent<TutorialShow>();
}

GameObject* BuildGameOverPanel(Engine& engine, Transform* root, UIManager& ui) {
    GameObject* panel = CentredPanel(engine, "GameOverUI", root, 900, 1000);
    // Nearly opaque: the run's last message and the sky stay out of the summary.
    panel->GetComponent<Image>()->color.a = 0.96f;
    Transform* o = &panel->transform();
    UIManager* u = &ui;

    // From the top: the head, the score and the summary; from the bottom: the way on, the offers and
    // the run's birds over them, clear of the multiplied haul's button.
    GameObject* head = Box(engine, "Head", o, {0.5f, 1}, {0, -30}, {800, 100});
    Label(engine, "Text", &head->transform(), D::gameOverHead_10001, 60, kGold);
    GameObject* score = Box(engine, "Score", o, {0.5f, 1}, {0, -130}, {800, 110});
    PlainText(*score, 100, kTextLight, TextAnchor::MiddleCenter);
    score->AddComponent<ScoreShow>();

    GameObject* summary = Box(engine, "Summary", o, {0.5f, 1}, {0, -245}, {760, kSummaryRowH * 3 + 24});
    Column(*summary, 12);
    SummaryRow<DecDistanceShow>(engine, &summary->transform(), D::gameOverFlyDis_10002);
    SummaryRow<GhostDestroyShow>(engine, &summary->transform(), D::gameOverDestroy_10003);
    SummaryRow<CurrentGemAbtainedByCollect>(engine, &summary->transform(), D::gameOverCoin_10004);

    // The run's bird and the companions it freed.
    GameObject* birds = Box(engine, "OverBirds", o, {0.5f, 0}, {0, 440}, {760, 100});
    Across(*birds, 12);
    birds->AddComponent<OverBirdDisplayShow>();
    birds->AddComponent<ChangeSize>();  // the run's birds swell into view

    // The offers: one revive, one straight gem reward and one multiplied haul per run. The
    // rewarded videos' manager binds the buttons to their offers.
    auto* offers = panel->AddComponent<GameOverUI>();
    Button* revive = MakeButton(engine, "ReviveBtn", o, {0.5f, 0}, {-200, 200}, {380, 116}, kButton,
                                D::ReviveTitle_800030, UIManager::ButtonSound, {}, 40);
    offers->reviveBtn = &revive->gameObject();
    Button* straight = MakeButton(engine, "StraightGemBtn", o, {0.5f, 0}, {200, 200}, {380, 116}, kButton,
                                  D::GainGem_700001, UIManager::ButtonSound, {}, 40);
    straight->gameObject().AddComponent<NoAdsHideController>();
    offers->straightGemBtn = &straight->gameObject();
    Button* multiply = MakeButton(engine, "MultiBtn", o, {0.5f, 0}, {0, 330}, {380, 100}, kGold, 0,
                                  UIManager::ButtonSound, "×2", 48, kInk);
    auto* multi = panel->AddComponent<MultiRewardManager>();
    multi->multiButton = multiply;
    if (Text* label = multiply->gameObject().GetComponentInChildren<Text>()) multi->multiText = &label->gameObject();
    if (ButtonManager* buttons = ui.GetComponent<ButtonManager>()) {
        buttons->ReviveButton = revive;
        buttons->multiBtn = multiply;
    }

    MakeButton(engine, "RestartBtn", o, {0.5f, 0}, {200, 48}, {380, 124}, kGold, 0, [u] {
        UIManager::ButtonSound();
        u->RestartBtn();
    }, "▶", 60, kInk);
    MakeButton(engine, "ReturnBtn", o, {0.5f, 0}, {-200, 48}, {380, 124}, kButton, 0, [u] {
        UIManager::ButtonSound();
        u->ReturnToMain();
    }, "≡", 64);

    ui.gameOverUI = panel;
    panel->SetActive(false);
    return panel;
}

}  // namespace qv
