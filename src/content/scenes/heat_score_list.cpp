/*
 * Builds the play screen's score corner and registers the template for one entry line. Line makes
 * every text here, and TopRight pins two blocks to the corner: the total on its chip, and below it
 * a vertical column. The column starts with the combo line and the dash row, and
 * HeatScoreUIManager sits on the column itself.
 */
#include "content/scenes/heat_score_list.hpp"

#include <string>

#include "content/scenes/screen_canvas.hpp"
#include "content/ui/ui_kit.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/ui/combo_score_display.hpp"
#include "game/ui/heat_score_ui_manager.hpp"
#include "game/progress/total_show_ui_show_area.hpp"
#include "game/ui/score_txt_shows.hpp"

namespace qv {

namespace {

constexpr int kScoreSortingOrder = 20;
constexpr float kColumnWidth = 220;
constexpr float kLineHeight = 30;
constexpr float kMargin = 24;
constexpr float kChipPadding = 18;
constexpr int kEntryFontSize = 22;
constexpr int kTotalFontSize = 40;

// Text may overflow its box both ways, so a long score is neither wrapped nor cut to the column
// width. A null parent makes the line a root of its own, as the entry template needs.
Text* Line(Engine& engine, const char* name, Transform* parent, int fontSize, float height) {
    GameObject* o = CreateUiObject(engine, name, parent);
    o->GetComponent<RectTransform>()->sizeDelta = {kColumnWidth, height};
    auto* text = o->AddComponent<Text>();
    text->fontSize = fontSize;
    text->alignment = TextAnchor::MiddleRight;
    text->horizontalOverflow = Text::HorizontalOverflow::Overflow;
    text->verticalOverflow = Text::VerticalOverflow::Overflow;
    text->raycastTarget = false;
    return text;
}

// Pinned to the top right corner of the screen, top at y below the top.
void TopRight(GameObject& o, float y, glm::vec2 size) {
    auto* rt = o.GetComponent<RectTransform>();
    // With both anchors and the pivot in the top right corner, the position is the offset between
    // the two corners, so it is negative on both axes: y = 24 gives {-24, -24}.
    rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
    rt->sizeDelta = size;
    rt->SetAnchoredPosition({-kMargin, -y});
}

}  // namespace

void RegisterHeatScoreEntry(Resources& resources) {
    resources.Register(std::string(PrefabPath::heatScoreTextUI), [](Engine& engine) {
        Text* text = Line(engine, "HeatScoreTextUI", nullptr, kEntryFontSize, kLineHeight);
        text->color = {1, 1, 1, 1};
        return &text->gameObject();
    });
}

void BuildScoreCanvas(Engine& engine) {
    GameObject* canvas = CreateScreenCanvas(engine, "ScoreCanvas", kScoreSortingOrder);

    GameObject* total = CreateUiObject(engine, "TotalShowUIShowArea", &canvas->transform());
    TopRight(*total, kMargin, {kColumnWidth, kTotalFontSize + 8.0f});
    total->AddComponent<TotalShowUIShowArea>();
    Text* totalText = Line(engine, "ScoreShow", &total->transform(), kTotalFontSize, kTotalFontSize + 8.0f);
    auto* totalRect = totalText->gameObject().GetComponent<RectTransform>();
    totalRect->StretchToParent();
    // On a stretched rect sizeDelta is added to the parent's size: 220 - 36 leaves 184 for the
    // text, and the height stays the chip's. This replaces the size Line set.
    totalRect->sizeDelta = {-2 * kChipPadding, 0};
    totalText->gameObject().AddComponent<ScoreShow>();
    // The score on a chip of its own with a gold star, as the play panel's figures are.
    ui_kit::Plate(*total, ui_kit::kPanelSoft, (kTotalFontSize + 8.0f) * 0.5f)->raycastTarget = false;
    Text* star = Line(engine, "ScoreMark", &total->transform(), kTotalFontSize - 8, kTotalFontSize + 8.0f);
    star->text = "★";
    star->color = ui_kit::kGold;
    // The star shares the score's padded box but keeps to its left end, opposite the right-aligned
    // figures.
    star->alignment = TextAnchor::MiddleLeft;
    auto* starRect = star->gameObject().GetComponent<RectTransform>();
    starRect->StretchToParent();
    starRect->sizeDelta = {-2 * kChipPadding, 0};

    // The list: the combo total and the dash row first, then the entries, newest on top.
    GameObject* list = CreateUiObject(engine, "HeatScoreUIManager", &canvas->transform());
    // The total spans 24 to 72 below the top; the list starts at 24 * 2 + 40 = 88, leaving a gap
    // of 16.
    TopRight(*list, kMargin * 2 + kTotalFontSize, {kColumnWidth, kLineHeight * 14});
    auto* column = list->AddComponent<VerticalLayoutGroup>();
    column->childAlignment = TextAnchor::UpperRight;
    column->childForceExpandHeight = false;
    column->childForceExpandWidth = false;
    Text* combo = Line(engine, "ComboScoreTag", &list->transform(), kEntryFontSize + 6, kLineHeight + 6);
    // Alpha 0 keeps the combo line unseen at first, while it still holds its place in the column;
    // the dash row starts the same way.
    combo->color = {1, 0.85f, 0.4f, 0};
    // Both rows carry a ComboScoreTag; only this one sets txt, which tells the total from the
    // dashes.
    combo->gameObject().AddComponent<ComboScoreTag>()->txt = true;
    Text* dashes = Line(engine, "ComboScoreLine", &list->transform(), kEntryFontSize, kLineHeight * 0.6f);
    dashes->color = {1, 0.85f, 0.4f, 0};
    dashes->gameObject().AddComponent<ComboScoreTag>();
    dashes->gameObject().AddComponent<ComboScoreLine>();
    // Added last, when the combo line and the dash row are already the list's first two children.
    list->AddComponent<HeatScoreUIManager>();
}

}  // namespace qv
