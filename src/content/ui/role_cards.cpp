/*
 * Builds the grid of role cards, one per role index. Each card stacks a toggle plate, a glow, the
 * picture, the name with a clear button over it, and a lock cover on top. The same index goes to
 * the name, the unlock condition and the RoleChecker, which also receives the glow, the lock and
 * the name button. Taps on the name go to DescControl, and taps on the lock go to the checker.
 */
#include "content/ui/panel_parts.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "game/ui/bird_txt_shows.hpp"
#include "game/ui/desc_control.hpp"
#include "game/ui/ui_effects.hpp"
#include "game/ui/role_checker.hpp"
#include "game/ui/role_type_manager.hpp"

namespace qv {

namespace {

using namespace ui_kit;

// Four cards and three gaps make the grid 4 * 205 + 3 * 20 = 880 wide; two rows and one gap make
// it 2 * 195 + 20 = 410 high.
constexpr float kCardW = 205, kCardH = 195, kSpacing = 20;

// Adds a label stretched between two anchors, given as fractions of the parent, and hands the role
// to the display T on the same object. The -16 narrows the stretched width, so text across a 205
// wide card gets 189.
template <class T>
void RoleText(Engine& engine, Transform* parent, const char* name, int role, int fontSize, glm::vec4 color,
              glm::vec2 anchorMin, glm::vec2 anchorMax) {
    Text* text = Label(engine, name, parent, 0, fontSize, color);
    auto* rt = text->gameObject().GetComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->sizeDelta = {-16, 0};
    text->gameObject().AddComponent<T>()->roleType = role;
}

// Children are added from back to front, so their order matters: the name button must follow the
// name, and the lock must come last to cover everything before it.
void Card(Engine& engine, Transform* grid, int role) {
    GameObject* card = CreateUiObject(engine, "RoleCard" + std::to_string(role), grid);
    Image* plate = Plate(*card, kPanelSoft, 30);
    auto* toggle = card->AddComponent<Toggle>();
    toggle->targetGraphic = plate;
    FocusGlow(engine, *card, 30);
    GameObject* glow = Fill(engine, "Glow", &card->transform());
    Plate(*glow, {kGold.r, kGold.g, kGold.b, 0.45f}, 30)->raycastTarget = false;
    glow->AddComponent<GlowUI>();
    // The picture sits two levels under the card, as the card display expects.
    GameObject* picture = Box(engine, "Picture", &card->transform(), {0.5f, 1}, {0, -6}, {120, 120});
    GameObject* bird = Fill(engine, "Bird", &picture->transform());
    bird->AddComponent<Image>()->raycastTarget = false;
    bird->AddComponent<BirdShowCard>();
    RoleText<BirdTitleShow>(engine, &card->transform(), "Name", role, 28, kTextLight, {0, 0}, {1, 0.36f});
    // A tap on the name (not on the picture, which chooses) tells the role's story below the cards.
    GameObject* nameBtn = CreateUiObject(engine, "NameBtn", &card->transform());
    auto* nameRt = nameBtn->GetComponent<RectTransform>();
    nameRt->anchorMin = {0, 0};
    nameRt->anchorMax = {1, 0.42f};
    nameRt->sizeDelta = {0, 0};
    // The image is fully clear but still a raycast target, which gives the button an area to be
    // tapped without hiding the name beneath.
    nameBtn->AddComponent<Image>()->color = {0, 0, 0, 0};
    auto* more = nameBtn->AddComponent<Button>();
    more->transition = Selectable::Transition::None;
    GameObject* mark = Box(engine, "Mark", &nameBtn->transform(), {0.5f, 0}, {0, 8}, {90, 5});
    Plate(*mark, kGold, 2)->raycastTarget = false;
    mark->SetActive(false);
    auto* desc = nameBtn->AddComponent<DescControl>();
    desc->descArea = mark;
    // The other cards' descriptions are put away before this one is shown.
    more->onClick.AddListener([desc] {
        desc->HideOther();
        desc->Show();
    });

    // A locked card: dimmed, a padlock and the unlock condition; a tap explains it.
    GameObject* lock = Fill(engine, "Lock", &card->transform());
    // This plate keeps its raycast target, unlike the decorations, so it takes the taps over the
    // whole card before the toggle or the name button can.
    Plate(*lock, {0.03f, 0.05f, 0.12f, 0.94f}, 30);
    auto* explain = lock->AddComponent<Button>();
    explain->transition = Selectable::Transition::None;
    GameObject* shackle = Box(engine, "Shackle", &lock->transform(), {0.5f, 0.5f}, {0, 48}, {36, 44});
    Plate(*shackle, kGold, 18)->raycastTarget = false;
    GameObject* hole = Box(engine, "Hole", &shackle->transform(), {0.5f, 0.5f}, {0, 3}, {18, 28});
    // An opaque plate in the cover's own colour makes the gold shackle look like a ring, with (36
    // - 18) / 2 = 9 of gold on each side.
    Plate(*hole, {0.03f, 0.05f, 0.12f, 1}, 9)->raycastTarget = false;
    // Added after the shackle to cover its lower end: the body spans 2 to 42 above the centre and
    // the shackle 26 to 70, so they overlap by 16.
    GameObject* body = Box(engine, "Body", &lock->transform(), {0.5f, 0.5f}, {0, 22}, {58, 40});
    Plate(*body, kGold, 8)->raycastTarget = false;
    RoleText<BirdCondShow>(engine, &lock->transform(), "Condition", role, 24, kTextLight, {0, 0}, {1, 0.42f});

    auto* checker = card->AddComponent<RoleChecker>();
    checker->ThisTypeNum = role;
    checker->glow = glow;
    checker->lockIcon = lock;
    checker->descBtn = nameBtn;
    explain->onClick.AddListener([checker] { checker->ShowUnlockCondi(); });
}

}  // namespace

void BuildRoleCards(Engine& engine, Transform* panel) {
    // Every card at once, four to a row; the cards' toggles share the grid's group.
    GameObject* grid = Box(engine, "RoleCards", panel, {0.5f, 0.5f}, {0, 0},
                           {4 * kCardW + 3 * kSpacing, 2 * kCardH + kSpacing});
    auto* cells = grid->AddComponent<GridLayoutGroup>();
    cells->cellSize = {kCardW, kCardH};
    cells->spacing = {kSpacing, kSpacing};
    cells->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    cells->constraintCount = 4;
    // Cards are added in role order, so with four columns role 4 starts the second row; the grid's
    // box has height for eight cards.
    for (int role = 0; role < RoleTypeManager::kRoleCount; ++role) Card(engine, &grid->transform(), role);
}

}  // namespace qv
