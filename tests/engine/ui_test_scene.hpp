#pragma once
// A tiny interface scene for the widget tests: one canvas over an 800 x 600 screen at one pixel per
// canvas unit (so canvas y = 600 - screen y), an engine clock advanced by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace qv::test {

class UiScene : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30.0;

    UiScene() : ui(engine.AddSystem<UiSystem>(engine, input)) {
        input.SetScreenSize({800, 600});
        canvas = engine.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    }

    Transform* root() { return &canvas->transform(); }

    // A widget anchored at the canvas's bottom left, its rectangle given in canvas units.
    RectTransform* Widget(const std::string& name, glm::vec2 min, glm::vec2 size, Transform* parent = nullptr) {
        GameObject* o = CreateUiObject(engine, name, parent ? parent : root());
        auto* rt = o->GetComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(min);
        return rt;
    }
    Image* Panel(const std::string& name, glm::vec2 min, glm::vec2 size, Transform* parent = nullptr) {
        return Widget(name, min, size, parent)->gameObject().AddComponent<Image>();
    }
    Button* MakeButton(const std::string& name, glm::vec2 min, glm::vec2 size, int* clicks, Transform* parent = nullptr) {
        Image* image = Panel(name, min, size, parent);
        auto* b = image->gameObject().AddComponent<Button>();
        b->targetGraphic = image;
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }

    // One frame with the given input changes applied first (positions are screen pixels).
    template <class F>
    void Frame(F&& changes) {
        input.BeginFrame(engine.time().unscaledTime + kFrame);
        changes(input);
        engine.Tick(kFrame);
    }
    void Frame() {
        Frame([](Input&) {});
    }
    void Tap(glm::vec2 at, int pointer = kMousePointerId) {
        Frame([&](Input& in) { in.PointerDown(pointer, at); });
        Frame([&](Input& in) { in.PointerUp(pointer, at); });
    }
    // Down at `from`, moves in `steps` frames to `to`, up there.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 4, int pointer = kMousePointerId) {
        Frame([&](Input& in) { in.PointerDown(pointer, from); });
        for (int i = 1; i <= steps; ++i) {
            const glm::vec2 p = from + (to - from) * (float(i) / float(steps));
            Frame([&](Input& in) { in.PointerMove(pointer, p); });
        }
        Frame([&](Input& in) { in.PointerUp(pointer, to); });
    }
    // Screen point of a canvas point (y flips).
    static glm::vec2 Screen(glm::vec2 canvasPoint) { return {canvasPoint.x, 600 - canvasPoint.y}; }

    Engine engine;
    Input input;
    UiSystem& ui;
    GameObject* canvas = nullptr;
};

}  // namespace qv::test
