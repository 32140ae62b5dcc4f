#include <vector>

#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "ui_test_scene.hpp"

namespace qv::test {
namespace {

class UiControls : public UiScene {
protected:
    Toggle* MakeToggle(const std::string& name, float x, ToggleGroup* group, bool on) {
        Image* box = Panel(name, {x, 0}, {50, 50});
        Image* check = Panel(name + "/check", {10, 10}, {30, 30}, &box->transform());
        check->raycastTarget = false;
        auto* t = box->gameObject().AddComponent<Toggle>();
        t->graphic = check;
        t->SetIsOnWithoutNotify(on);
        t->SetGroup(group);
        t->onValueChanged.AddListener([this, name](bool v) { changes.push_back(name + (v ? "+" : "-")); });
        return t;
    }
    std::vector<std::string> changes;
};

TEST_F(UiControls, ToggleGroupKeepsOneOn) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("a", 0, group, true);
    Toggle* b = MakeToggle("b", 100, group, false);
    Toggle* c = MakeToggle("c", 200, group, false);
    Frame();

    Tap(Screen({125, 25}));
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"a-", "b+"}));
    EXPECT_FLOAT_EQ(a->graphic->tint.a, 0);
    EXPECT_FLOAT_EQ(b->graphic->tint.a, 1);

    // The one on cannot be switched off by a tap...
    changes.clear();
    Tap(Screen({125, 25}));
    EXPECT_TRUE(b->isOn());
    EXPECT_TRUE(changes.empty());

    // ...unless the group allows it.
    group->allowSwitchOff = true;
    Tap(Screen({125, 25}));
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"b-"}));

    // A toggle that leaves the group is free again.
    c->SetGroup(nullptr);
    a->SetIsOn(true);
    c->SetIsOn(true);
    EXPECT_TRUE(a->isOn());
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{a}));
}

TEST_F(UiControls, ToggleGroupStartsValid) {
    auto* none = CreateUiObject(engine, "none", root())->AddComponent<ToggleGroup>();
    Toggle* a = MakeToggle("a", 0, none, false);
    Toggle* b = MakeToggle("b", 100, none, false);
    auto* many = CreateUiObject(engine, "many", root())->AddComponent<ToggleGroup>();
    Toggle* c = MakeToggle("c", 200, many, true);
    Toggle* d = MakeToggle("d", 300, many, true);  // joining turns c off
    Frame();
    EXPECT_TRUE(a->isOn());
    EXPECT_FALSE(b->isOn());
    EXPECT_FALSE(c->isOn());
    EXPECT_TRUE(d->isOn());
}

class UiSlider : public UiScene {
protected:
    // A 200-wide track from x = 100 with a fill and a 20-wide handle, as a settings slider is built.
    void SetUp() override {
        RectTransform* body = Widget("slider", {100, 100}, {200, 20});
        slider = body->gameObject().AddComponent<Slider>();
        GameObject* fillArea = CreateUiObject(engine, "fill area", &body->transform());
        fillArea->GetComponent<RectTransform>()->StretchToParent();
        fill = Panel("fill", {0, 0}, {0, 0}, &fillArea->transform())->GetComponent<RectTransform>();
        fill->sizeDelta = {0, 0};
        GameObject* handleArea = CreateUiObject(engine, "handle area", &body->transform());
        handleArea->GetComponent<RectTransform>()->StretchToParent();
        handle = Panel("handle", {0, 0}, {20, 20}, &handleArea->transform())->GetComponent<RectTransform>();
        handle->pivot = {0.5f, 0.5f};
        handle->anchorMin.y = 0;
        handle->anchorMax.y = 1;
        handle->sizeDelta = {20, 0};
        handle->SetAnchoredPosition({0, 0});
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->minValue = 0;
        slider->maxValue = 10;
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
        Frame();
    }
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    std::vector<float> values;
};

TEST_F(UiSlider, PressAndDragSetTheValue) {
    // A press jumps to the finger, and dragging follows it at once (no drag threshold).
    Frame([&](Input& in) { in.PointerDown(0, Screen({150, 110})); });
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    Frame([&](Input& in) { in.PointerMove(0, Screen({153, 110})); });
    EXPECT_FLOAT_EQ(slider->value(), 2.65f);
    Frame([&](Input& in) { in.PointerMove(0, Screen({400, 110})); });  // past the end
    EXPECT_FLOAT_EQ(slider->value(), 10);
    Frame([&](Input& in) { in.PointerUp(0, Screen({400, 110})); });
    ui.Layout();
    EXPECT_NEAR(fill->canvasRect().max.x, 300, 1e-3f);
    EXPECT_NEAR(handle->canvasRect().center().x, 300, 1e-3f);

    slider->wholeNumbers = true;
    values.clear();
    Drag(Screen({300, 110}), Screen({163, 110}), 2);
    EXPECT_FLOAT_EQ(slider->value(), 3);  // 3.15 rounds to 3
    for (float v : values) EXPECT_EQ(v, std::round(v));
}

TEST_F(UiSlider, GrabbingTheHandleDoesNotMakeItJump) {
    slider->SetValue(5);
    Frame();
    // The handle's centre is at x = 200; grabbed 6 units right of it and moved 20 right.
    Frame([&](Input& in) { in.PointerDown(0, Screen({206, 110})); });
    EXPECT_FLOAT_EQ(slider->value(), 5);
    Frame([&](Input& in) { in.PointerMove(0, Screen({226, 110})); });
    EXPECT_FLOAT_EQ(slider->value(), 6);
    Frame([&](Input& in) { in.PointerUp(0, Screen({226, 110})); });
}

TEST_F(UiSlider, ReversedAndNotInteractable) {
    slider->direction = Slider::Direction::RightToLeft;
    Tap(Screen({150, 110}));
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    slider->interactable = false;
    Tap(Screen({290, 110}));
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
}

TEST_F(UiControls, ScrollViewDragsItsContentWithinBounds) {
    Image* view = Panel("view", {0, 0}, {200, 200});
    view->gameObject().AddComponent<RectMask2D>();
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    RectTransform* content = Widget("content", {0, 0}, {200, 600}, &view->transform());
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0, 1};
    content->sizeDelta = {0, 600};
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    Frame();
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-4f);  // showing the top

    // Dragging up by 150 in steps of 30 shows lower content. The drag counts from where it began
    // (the first step, past the drag threshold), so the content moves 120; x stays, as the view
    // scrolls vertically only.
    Drag(Screen({100, 50}), Screen({130, 200}), 5);
    EXPECT_NEAR(content->anchoredPosition().y, 120, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition().x, 0, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1 - 120.0f / 400, 1e-4f);

    // Clamped: it cannot go past the bottom.
    Drag(Screen({100, 10}), Screen({100, 590}), 5);
    EXPECT_NEAR(content->anchoredPosition().y, 400, 1e-3f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-4f);

    scroll->SetNormalizedPosition({0, 1});
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
}

TEST_F(UiControls, ElasticScrollSpringsBackAndInertiaCoasts) {
    Image* view = Panel("view", {0, 0}, {200, 200});
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    RectTransform* content = Widget("content", {0, -400}, {200, 600}, &view->transform());
    scroll->content = content;
    Frame();

    // Pulled down past the top: it shows less than the pull, and springs back after release.
    Frame([&](Input& in) { in.PointerDown(0, Screen({100, 100})); });
    for (int i = 1; i <= 5; ++i) Frame([&](Input& in) { in.PointerMove(0, Screen({100, 100.0f - 20 * i})); });
    const float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, -400);
    EXPECT_GT(pulled, -500);
    Frame([&](Input& in) { in.PointerUp(0, Screen({100, 0})); });
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(content->anchoredPosition().y, -400, 0.5f);

    // A flick upward keeps moving after the finger lifts.
    Drag(Screen({100, 150}), Screen({100, 50}), 2);
    const float released = content->anchoredPosition().y;
    Frame();
    EXPECT_GT(content->anchoredPosition().y, released);
}

TEST_F(UiControls, KeyboardAndGamepadMoveTheFocusAndPress) {
    int pressedA = 0, pressedB = 0, pressedC = 0, backs = 0;
    Button* a = MakeButton("a", {100, 300}, {100, 50}, &pressedA);
    Button* b = MakeButton("b", {300, 300}, {100, 50}, &pressedB);
    Button* c = MakeButton("c", {100, 100}, {100, 50}, &pressedC);
    ui.eventSystem().onBack.AddListener([&] { ++backs; });
    auto key = [&](Key k) {
        Frame([&](Input& in) { in.KeyDown(k); });
        Frame([&](Input& in) { in.KeyUp(k); });
    };
    key(Key::Right);  // nothing focused: the first selectable
    EXPECT_EQ(ui.eventSystem().selected(), a);
    key(Key::Right);
    EXPECT_EQ(ui.eventSystem().selected(), b);
    key(Key::Right);  // nothing further right
    EXPECT_EQ(ui.eventSystem().selected(), b);
    key(Key::Down);   // c is below and to the left: the only one downward
    EXPECT_EQ(ui.eventSystem().selected(), c);
    key(Key::Enter);
    EXPECT_EQ(pressedC, 1);

    // A non-interactable button is skipped.
    a->interactable = false;
    key(Key::Up);
    EXPECT_EQ(ui.eventSystem().selected(), b);

    // The stick steps once, then repeats while held; the south button presses; east is back.
    Frame([&](Input& in) { in.SetGamepadAxis(GamepadAxis::LeftY, -1); });
    EXPECT_EQ(ui.eventSystem().selected(), c);
    Frame([&](Input& in) {
        in.SetGamepadAxis(GamepadAxis::LeftY, 0);
        in.GamepadButtonDown(GamepadButton::South);
        in.GamepadButtonDown(GamepadButton::East);
    });
    EXPECT_EQ(pressedC, 2);
    EXPECT_EQ(backs, 1);
    key(Key::Escape);
    EXPECT_EQ(backs, 2);
    EXPECT_EQ(pressedA + pressedB, 0);

    // Focus shows on the target graphic; a press elsewhere clears it.
    EXPECT_EQ(c->targetGraphic->tint, c->colors.selectedColor);
    Tap(Screen({700, 500}));
    EXPECT_EQ(ui.eventSystem().selected(), nullptr);
}

TEST_F(UiControls, SliderTakesLeftAndRightWhileFocused) {
    RectTransform* body = Widget("slider", {100, 100}, {200, 20});
    auto* slider = body->gameObject().AddComponent<Slider>();
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    int pressed = 0;
    MakeButton("below", {100, 0}, {100, 50}, &pressed);
    slider->Select();
    Frame([&](Input& in) { in.KeyDown(Key::Right); });
    EXPECT_FLOAT_EQ(slider->value(), 1);
    Frame([&](Input& in) { in.KeyDown(Key::Down); });
    EXPECT_NE(ui.eventSystem().selected(), slider);
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

TEST_F(UiControls, ColourTintFollowsHoverPressAndDisable) {
    Button* b = MakeButton("b", {100, 100}, {100, 50}, nullptr);
    b->colors.fadeDuration = 0;
    b->colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
    b->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    b->colors.disabledColor = {0.2f, 0.2f, 0.2f, 0.4f};
    const glm::vec4& tint = b->targetGraphic->tint;
    Frame([&](Input& in) { in.PointerMove(kMousePointerId, Screen({150, 125})); });
    EXPECT_EQ(tint, b->colors.highlightedColor);
    Frame([&](Input& in) { in.PointerDown(kMousePointerId, Screen({150, 125})); });
    EXPECT_EQ(tint, b->colors.pressedColor);
    Frame([&](Input& in) {
        in.PointerUp(kMousePointerId, Screen({150, 125}));
        in.PointerMove(kMousePointerId, Screen({500, 500}));
    });
    EXPECT_EQ(tint, b->colors.selectedColor);  // a click leaves the focus on it
    b->interactable = false;
    Frame();
    EXPECT_EQ(tint, b->colors.disabledColor);
    // A finger does not hover.
    b->interactable = true;
    ui.eventSystem().SetSelected(nullptr);
    Frame([&](Input& in) { in.PointerMove(0, Screen({150, 125})); });
    EXPECT_EQ(tint, b->colors.normalColor);
}

}  // namespace
}  // namespace qv::test

namespace qv::test {
namespace {

TEST_F(UiControls, FocusMovesSafelyAfterWidgetsAreDestroyed) {
    int pressed = 0;
    Button* a = MakeButton("a", {100, 100}, {100, 50}, nullptr);
    Button* b = MakeButton("b", {300, 100}, {100, 50}, &pressed);
    a->Select();
    Frame();
    Destroy(&a->gameObject());  // gone at the end of this frame
    Frame();
    Frame([&](Input& in) { in.KeyDown(Key::Right); });
    EXPECT_EQ(ui.eventSystem().selected(), b);
    Frame([&](Input& in) { in.KeyDown(Key::Enter); });
    EXPECT_EQ(pressed, 1);
}

}  // namespace
}  // namespace qv::test
