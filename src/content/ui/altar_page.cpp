/*
 * Lays out the altar's eight cells: five purchases, two mode unlocks and the blessing.
 * BuildAltarPage takes the rows in cell order; AltarRow makes the plate and title, then Middle or
 * a row of emitters fills the lower left, and BuyButton or a lock fills the right. What a row
 * shows and does comes from the component types given as template arguments, so the code here only
 * builds objects and wires the price and icon fields those components read.
 */
#include "content/ui/panel_parts.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/bless_parti_control.hpp"
#include "game/ui/desc_content.hpp"
#include "game/ui/has_coin_show.hpp"
#include "game/ui/shop_buttons.hpp"
#include "game/ui/shop_txt_shows.hpp"

namespace qv {

namespace {

using namespace ui_kit;
using D = DescContent;

// Two columns of four cells: the name over the state on the left, the button on the right.
constexpr float kCellW = 420, kCellH = 130, kGap = 10, kLeftW = 250, kButtonW = 156, kButtonH = 100;

// Cells run left to right, then down. Cell 5 has column 5 % 2 = 1 and row 5 / 2 = 2, so it sits at
// x = 430, y = -280. Eight cells cover 850 by 550 units.
GameObject* AltarRow(Engine& engine, Transform* page, const std::string& name, int titleKey, int cell) {
    const float x = (cell % 2) * (kCellW + kGap), y = -(cell / 2) * (kCellH + kGap);
    GameObject* row = Box(engine, name, page, {0, 1}, {x, y}, {kCellW, kCellH});
    Plate(*row, kButtonQuiet, 24);
    Text* title = Label(engine, "Name", &row->transform(), titleKey, 30, kTextLight);
    title->alignment = TextAnchor::MiddleLeft;
    auto* rt = title->gameObject().GetComponent<RectTransform>();
    // The title is anchored to the upper half of the row and its left 250 / 420, which leaves the
    // lower half to the state; the -24 keeps it off the edges.
    rt->anchorMin = {0, 0.5f};
    rt->anchorMax = {kLeftW / kCellW, 1};
    rt->sizeDelta = {-24, 0};
    return row;
}

// The buy button at the row's right end: a gem mark and its price display.
template <class T>
T* BuyButton(Engine& engine, GameObject& row) {
    // The blank text still gives the button a label of its own, which MaxLevelLabel looks up
    // later. T must have a price field that accepts a HasCoinShow.
    Button* button = MakeButton(engine, "Buy", &row.transform(), {1, 0.5f}, {-12, 0}, {kButtonW, kButtonH}, kButton,
                                0, nullptr, " ", 28);
    auto* buy = button->gameObject().AddComponent<T>();
    GameObject* price = Fill(engine, "Price", &button->transform());
    Label(engine, "Count", &price->transform(), 0, 30, kGold, "0");
    buy->price = price->AddComponent<HasCoinShow>();
    return buy;
}

// The middle of a row: a text display of type T, or a row of level marks.
template <class T>
T* Middle(Engine& engine, GameObject& row) {
    // The box starts 8 units up and is 130 / 2 - 8 = 57 high, so it ends at 65, where the title's
    // half begins.
    GameObject* middle = Box(engine, "State", &row.transform(), {0, 0}, {12, 8}, {kLeftW - 12, kCellH / 2 - 8});
    // The choice is made at compile time from T's base class: an UpgradeStatusShow gets six marks,
    // anything else gets one Text.
    if constexpr (std::is_base_of_v<UpgradeStatusShow, T>) {
        auto* across = middle->AddComponent<HorizontalLayoutGroup>();
        across->spacing = 8;
        across->childForceExpandWidth = false;
        across->childForceExpandHeight = false;
        across->childAlignment = TextAnchor::MiddleLeft;
        // Six marks of 32 with five gaps of 8 take 232 of the box's 238 units; a seventh, or wider
        // marks, would spill towards the button.
        for (int i = 0; i < 6; ++i) {
            GameObject* mark = CreateUiObject(engine, "Mark" + std::to_string(i), &middle->transform());
            mark->GetComponent<RectTransform>()->sizeDelta = {32, 32};
            Plate(*mark, kGold, 16)->raycastTarget = false;
        }
    } else {
        auto* text = middle->AddComponent<Text>();
        text->fontSize = 26;
        text->resizeTextForBestFit = true;
        text->resizeTextMaxSize = 26;
        text->resizeTextMinSize = 14;
        text->color = kTextDim;
        text->alignment = TextAnchor::MiddleLeft;
        text->raycastTarget = false;
    }
    // T goes on last, when the Text or the marks it works with already exist.
    return middle->AddComponent<T>();
}

// Lock is the component on the button, Show the text display on the left. There is no price here,
// unlike the rows made with BuyButton.
template <class Lock, class Show>
void ModeRow(Engine& engine, Transform* page, const char* name, int titleKey, int cell) {
    GameObject* row = AltarRow(engine, page, name, titleKey, cell);
    Middle<Show>(engine, *row);
    Button* button = MakeButton(engine, "Lock", &row->transform(), {1, 0.5f}, {-12, 0}, {kButtonW, kButtonH},
                                kButton, 0, nullptr, " ", 28);
    // A padlock of two plates: the shackle above the body.
    GameObject* lock = Fill(engine, "LockIcon", &button->transform());
    // The shackle spans y -6 to 30 and the body -26 to 6, so the body, created later, paints over
    // the shackle's lower end. Changing the order would show the joint.
    GameObject* shackle = Box(engine, "Shackle", &lock->transform(), {0.5f, 0.5f}, {0, 12}, {28, 36});
    Plate(*shackle, kGold, 14)->raycastTarget = false;
    // The hole is a plate in the button's own colour, so it looks cut out; it must change together
    // with the colour passed to MakeButton.
    GameObject* hole = Box(engine, "Hole", &shackle->transform(), {0.5f, 0.5f}, {0, 2}, {14, 24});
    Plate(*hole, kButton, 7)->raycastTarget = false;
    GameObject* body = Box(engine, "Body", &lock->transform(), {0.5f, 0.5f}, {0, -10}, {44, 32});
    Plate(*body, kGold, 6)->raycastTarget = false;
    // The component gets the holder rather than one plate, so shackle, hole and body are switched
    // together.
    button->gameObject().AddComponent<Lock>()->lockIcon = lock;
}

ParticleSystem* BlessEmitter(Engine& engine, Transform* parent, const char* name, glm::vec4 color, float x) {
    GameObject* o = Box(engine, name, parent, {0.5f, 0.5f}, {x, 0}, {40, 40});
    auto* p = o->AddComponent<ParticleSystem>();
    p->startColor = color;
    // With a cap of 0 the emitter shows no particles until something raises it.
    p->maxParticles = 0;
    return p;
}

}  // namespace

// The limit's "Max Level" shows in the button once its price is gone.
template <class T>
void MaxLevelLabel(Button& button) {
    // The button's own label has to be met before the Count label. BuyButton adds Price after
    // MakeButton has returned, which keeps it later among the children. The true includes inactive
    // objects in the search.
    Text* label = button.gameObject().GetComponentInChildren<Text>(true);
    label->fontSize = 24;
    label->gameObject().AddComponent<T>();
}

// The cell numbers must stay distinct, since two rows with the same number would lie on top of
// each other.
void BuildAltarPage(Engine& engine, Transform* page) {
    GameObject* health = AltarRow(engine, page, "UpgradeHealth", D::upHealthTitle_60004, 0);
    Middle<HealthUpgradStatusShow>(engine, *health);
    MaxLevelLabel<UpgradeHealthNeedCntShow>(*BuyButton<UpgradeHealthBtn>(engine, *health)->GetComponent<Button>());

    GameObject* enegy = AltarRow(engine, page, "UpgradeEnegy", D::upEnergyTitle_60006, 1);
    Middle<EnegyUpgradeStatusShow>(engine, *enegy);
    MaxLevelLabel<UpgradeEnegyNeedCntShow>(*BuyButton<UpgradeEnegyBtn>(engine, *enegy)->GetComponent<Button>());

    GameObject* dice = AltarRow(engine, page, "UpgradeDice", D::GetDiceTitle_60008, 2);
    Middle<DiceButtonUI>(engine, *dice);
    BuyButton<UpgradeTimeDiceButton>(engine, *dice);

    GameObject* dash = AltarRow(engine, page, "UpgradeDash", D::N300060_boost, 3);
    Middle<DashButtonUI>(engine, *dash);
    BuyButton<UpgradeDashBtn>(engine, *dash);

    GameObject* shield = AltarRow(engine, page, "UpgradeShield", D::N300070_Blast, 4);
    Middle<ShieldButtonUI>(engine, *shield);
    BuyButton<UpgradeShieldBtn>(engine, *shield);

    // The modes: a lock while locked, and a click tells how the mode is earned.
    ModeRow<UpgradeZenModeButton, ZenButtonUI>(engine, page, "UpgradeZen", D::N300100_unlock_Zen_Mode_title, 5);
    ModeRow<UpgradGalaxyModeBtn, GalaxyButtonUI>(engine, page, "UpgradeGalaxy", D::N300110_unlock_Galaxy_Mode_title, 6);

    GameObject* bless = AltarRow(engine, page, "Blessing", D::N300201_BLESS_TITLE, 7);
    // The same box as in Middle, made by hand because it holds emitters instead of a text or
    // marks.
    GameObject* emitters = Box(engine, "Blessings", &bless->transform(), {0, 0}, {12, 8}, {kLeftW - 12, kCellH / 2 - 8});
    auto* display = emitters->AddComponent<BlessPartiControl>();
    // The four emitters stand 60 apart around the box's middle, from -90 to 90. Being 40 wide they
    // reach 110 to either side, inside the box's half width of 119.
    display->grean = BlessEmitter(engine, &emitters->transform(), "grean", {0.4f, 1, 0.5f, 1}, -90);
    display->yellow = BlessEmitter(engine, &emitters->transform(), "yellow", {1, 0.9f, 0.3f, 1}, -30);
    display->blue = BlessEmitter(engine, &emitters->transform(), "blue", {0.4f, 0.6f, 1, 1}, 30);
    display->red = BlessEmitter(engine, &emitters->transform(), "red", {1, 0.35f, 0.35f, 1}, 90);
    BuyButton<BlessingShowBtn>(engine, *bless);
}

}  // namespace qv
