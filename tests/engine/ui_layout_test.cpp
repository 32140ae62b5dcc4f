#include <cmath>

#include "engine/ui/layout_group.hpp"
#include "ui_test_scene.hpp"

namespace qv::test {
namespace {

using UiLayout = UiScene;

void ExpectRect(const RectTransform* rt, glm::vec2 min, glm::vec2 max) {
    EXPECT_NEAR(rt->canvasRect().min.x, min.x, 1e-3f) << rt->gameObject().name();
    EXPECT_NEAR(rt->canvasRect().min.y, min.y, 1e-3f) << rt->gameObject().name();
    EXPECT_NEAR(rt->canvasRect().max.x, max.x, 1e-3f) << rt->gameObject().name();
    EXPECT_NEAR(rt->canvasRect().max.y, max.y, 1e-3f) << rt->gameObject().name();
}

TEST_F(UiLayout, AnchorsPivotAndScalePlaceTheRectangle) {
    RectTransform* panel = Widget("panel", {100, 100}, {400, 200});
    GameObject* childObject = CreateUiObject(engine, "child", &panel->transform());
    auto* child = childObject->GetComponent<RectTransform>();

    // Stretched over the parent with 10 units of margin all round.
    child->anchorMin = {0, 0};
    child->anchorMax = {1, 1};
    child->sizeDelta = {-20, -20};
    ui.Layout();
    ExpectRect(child, {110, 110}, {490, 290});
    EXPECT_NEAR(child->rect().size().x, 380, 1e-3f);

    // Top-right corner, pivot at its own top right, 5 units in.
    child->anchorMin = child->anchorMax = {1, 1};
    child->pivot = {1, 1};
    child->sizeDelta = {50, 30};
    child->SetAnchoredPosition({-5, -5});
    ui.Layout();
    ExpectRect(child, {445, 265}, {495, 295});

    // Scaling the parent about its pivot (its bottom left) scales the child with it.
    panel->transform().SetLocalScale({0.5f, 0.5f, 1});
    ui.Layout();
    ExpectRect(child, {100 + 345 * 0.5f, 100 + 165 * 0.5f}, {100 + 395 * 0.5f, 100 + 195 * 0.5f});

    // Screen points come back as local points (relative to the pivot, y up).
    const glm::vec2 local = child->ScreenToLocal(Screen({100 + 370 * 0.5f, 100 + 180 * 0.5f}));
    EXPECT_NEAR(local.x, -25, 1e-3f);
    EXPECT_NEAR(local.y, -15, 1e-3f);
}

TEST_F(UiLayout, ScalerFitsPortraitAndLandscapeScreens) {
    CanvasScaler s;
    s.referenceResolution = {720, 1280};
    struct Case {
        glm::vec2 screen;
        float match, expected;
    };
    const Case cases[] = {
        {{1080, 1920}, 0, 1.5f},  {{1080, 1920}, 1, 1.5f},       // same shape
        {{1920, 1080}, 0, 1920.0f / 720}, {{1920, 1080}, 1, 1080.0f / 1280},  // landscape
        {{1440, 1280}, 0.5f, std::sqrt(2.0f)},                   // twice as wide: halfway in log space
    };
    for (const Case& c : cases) {
        s.matchWidthOrHeight = c.match;
        EXPECT_NEAR(s.ScaleFactorFor(c.screen), c.expected, 1e-4f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }

    // The canvas then spans the screen in canvas units and paints in screen pixels.
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {400, 300};
    scaler->matchWidthOrHeight = 0;
    Image* full = Panel("full", {0, 0}, {400, 300});
    Frame();
    ASSERT_EQ(ui.drawList().quads.size(), 1u);
    EXPECT_EQ(ui.drawList().quads[0].min, glm::vec2(0, 0));
    EXPECT_EQ(ui.drawList().quads[0].max, glm::vec2(800, 600));
    EXPECT_FLOAT_EQ(full->GetComponent<RectTransform>()->scaleFactor(), 2);
}

TEST_F(UiLayout, HorizontalGroupPlacesFixedSizeChildren) {
    RectTransform* row = Widget("row", {0, 0}, {500, 100});
    auto* group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->padding = {10, 20, 5, 5};
    group->spacing = 10;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->childAlignment = TextAnchor::MiddleCenter;
    RectTransform* a = Widget("a", {0, 0}, {100, 40}, &row->transform());
    RectTransform* b = Widget("b", {0, 0}, {50, 60}, &row->transform());
    RectTransform* hidden = Widget("hidden", {0, 0}, {80, 80}, &row->transform());
    hidden->gameObject().SetActive(false);
    ui.Layout();
    // Content 100 + 10 + 50 = 160 of the 470 inside the padding; centred: starts at 10 + 155.
    ExpectRect(a, {165, 30}, {265, 70});
    ExpectRect(b, {275, 20}, {325, 80});

    // Forced expansion gives each child an equal share of the spare room; sizes stay their own.
    group->childForceExpandWidth = true;
    group->childAlignment = TextAnchor::UpperLeft;
    ui.Layout();
    // Spare 500 - 30 - 160 = 310, 155 each: a's cell is 10..265, b's 275..480, left aligned.
    ExpectRect(a, {10, 55}, {110, 95});
    ExpectRect(b, {275, 35}, {325, 95});
}

TEST_F(UiLayout, VerticalGroupControllingSizesSharesByFlexibility) {
    RectTransform* column = Widget("column", {0, 0}, {200, 400});
    auto* group = column->gameObject().AddComponent<VerticalLayoutGroup>();
    group->spacing = 20;
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandWidth = true;
    group->childForceExpandHeight = false;
    RectTransform* fixed = Widget("fixed", {0, 0}, {10, 10}, &column->transform());
    auto* le = fixed->gameObject().AddComponent<LayoutElement>();
    le->preferredHeight = 100;
    RectTransform* grow = Widget("grow", {0, 0}, {10, 10}, &column->transform());
    auto* le2 = grow->gameObject().AddComponent<LayoutElement>();
    le2->minHeight = 50;
    le2->flexibleHeight = 1;
    ui.Layout();
    // fixed takes its 100 at the top; grow gets its 50 plus all the spare 400 - 170 = 230.
    ExpectRect(fixed, {0, 300}, {200, 400});
    ExpectRect(grow, {0, 0}, {200, 280});
}

TEST_F(UiLayout, GridFillsRowsFromTheChosenCorner) {
    RectTransform* box = Widget("grid", {0, 0}, {350, 300});
    auto* grid = box->gameObject().AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->padding = {5, 5, 5, 5};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Widget("c" + std::to_string(i), {0, 0}, {1, 1}, &box->transform()));
    ui.Layout();
    // (350 - 10 + 10) / 110 -> 3 columns; rows from the top.
    ExpectRect(cells[0], {5, 245}, {105, 295});
    ExpectRect(cells[2], {225, 245}, {325, 295});
    ExpectRect(cells[3], {5, 190}, {105, 240});

    grid->startCorner = GridLayoutGroup::Corner::LowerRight;
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->childAlignment = TextAnchor::LowerRight;
    ui.Layout();
    // 2 x 3 cells, 210 x 160, in the bottom right corner; the first cell is the bottom-right one.
    ExpectRect(cells[0], {245, 5}, {345, 55});
    ExpectRect(cells[1], {135, 5}, {235, 55});
    ExpectRect(cells[4], {245, 115}, {345, 165});
}

TEST_F(UiLayout, DrawListIsInHierarchyOrderWithGroupAlphaAndScreenPixels) {
    Image* back = Panel("back", {0, 0}, {800, 600});
    back->color = {0, 0, 1, 1};
    Image* panel = Panel("panel", {100, 100}, {200, 100});
    panel->color = {1, 0, 0, 0.5f};
    panel->cornerRadius = 8;
    Image* inner = Panel("inner", {10, 10}, {50, 50}, &panel->transform());
    panel->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* invisible = Panel("invisible", {0, 0}, {10, 10});
    invisible->color.a = 0;
    Frame();
    const auto& q = ui.drawList().quads;
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[0].color, glm::vec4(0, 0, 1, 1));
    // Canvas y up becomes screen y down.
    EXPECT_EQ(q[1].min, glm::vec2(100, 400));
    EXPECT_EQ(q[1].max, glm::vec2(300, 500));
    EXPECT_FLOAT_EQ(q[1].color.a, 0.25f);
    EXPECT_FLOAT_EQ(q[1].cornerRadius, 8);
    EXPECT_EQ(q[2].min, glm::vec2(110, 440));
    EXPECT_FLOAT_EQ(q[2].color.a, 0.5f);
    (void)inner;

    // A hidden parent hides its children.
    panel->gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(ui.drawList().quads.size(), 1u);
}

TEST_F(UiLayout, FilledImagesShowTheirPart) {
    Image* bar = Panel("bar", {0, 0}, {200, 20});
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0.25f;
    Frame();
    ASSERT_EQ(ui.drawList().quads.size(), 1u);
    EXPECT_EQ(ui.drawList().quads[0].max.x, 50);
    EXPECT_FLOAT_EQ(ui.drawList().quads[0].uvMax.x, 0.25f);

    bar->fillMethod = Image::FillMethod::Vertical;
    bar->fillAmount = 0.5f;
    Frame();
    // The bottom half of the rectangle and of the texture.
    EXPECT_EQ(ui.drawList().quads[0].min.y, 590);
    EXPECT_FLOAT_EQ(ui.drawList().quads[0].uvMin.y, 0.5f);
    EXPECT_FLOAT_EQ(ui.drawList().quads[0].uvMax.y, 1);
}

// Area of strips inside a unit square.
float Area(const std::vector<Rect>& strips) {
    float a = 0;
    for (const Rect& r : strips) a += r.size().x * r.size().y;
    return a;
}

TEST(UiRadialFill, CoversThePieOfTheAmount) {
    const Rect square{{0, 0}, {1, 1}};
    // At eighths of a turn the covered part of a square equals the amount.
    for (float amount : {0.125f, 0.25f, 0.5f, 0.75f}) {
        EXPECT_NEAR(Area(RadialFillStrips(square, amount, FillOrigin360::Bottom, true, 200)), amount, 0.01f) << amount;
    }
    EXPECT_TRUE(RadialFillStrips(square, 0, FillOrigin360::Bottom, true, 50).empty());
    EXPECT_EQ(RadialFillStrips(square, 1, FillOrigin360::Bottom, true, 50).size(), 1u);

    // A quarter from the bottom turning clockwise (down, then left) is the lower-left quadrant.
    for (const Rect& r : RadialFillStrips(square, 0.25f, FillOrigin360::Bottom, true, 20)) {
        EXPECT_LE(r.max.x, 0.5f + 1e-4f);
        EXPECT_LE(r.max.y, 0.5f + 1e-4f);
    }
    // Anticlockwise from the top: the upper-left quadrant.
    for (const Rect& r : RadialFillStrips(square, 0.25f, FillOrigin360::Top, false, 20)) {
        EXPECT_LE(r.max.x, 0.5f + 1e-4f);
        EXPECT_GE(r.min.y, 0.5f - 1e-4f);
    }
}

}  // namespace
}  // namespace qv::test
