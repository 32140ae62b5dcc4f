// What the interface costs a frame: laying out and painting a menu-sized canvas (panels, buttons
// with labels, a scrolled list in a layout group), and routing a drag through it.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"

namespace {

// The member order matters here: engine and input are declared before ui because the constructor's
// initialiser for ui passes both of them to AddSystem, and members are built in the order they are
// declared.
struct Menu {
    explicit Menu(int rows) : ui(engine.AddSystem<qv::UiSystem>(engine, input)) {
        input.SetScreenSize({1080, 1920});
        qv::GameObject* root = engine.CreateObject("Canvas");
        root->AddComponent<qv::Canvas>();
        auto* scaler = root->AddComponent<qv::CanvasScaler>();
        // Screen and reference have the same shape: 1080 / 720 and 1920 / 1280 are both 1.5, so
        // neither axis asks for a different scale.
        scaler->referenceResolution = {720, 1280};
        qv::GameObject* view = qv::CreateUiObject(engine, "view", &root->transform());
        view->GetComponent<qv::RectTransform>()->StretchToParent();
        view->AddComponent<qv::Image>()->color = {0, 0, 0, 0.5f};
        view->AddComponent<qv::RectMask2D>();
        auto* scroll = view->AddComponent<qv::ScrollRect>();
        scroll->horizontal = false;
        qv::GameObject* content = qv::CreateUiObject(engine, "content", &view->transform());
        auto* crt = content->GetComponent<qv::RectTransform>();
        // Both anchors and the pivot sit on the top edge, so the list hangs from the top of the
        // view and its height grows downwards.
        crt->anchorMin = {0, 1};
        crt->anchorMax = {1, 1};
        crt->pivot = {0.5f, 1};
        // Each row takes its height of 80 and the spacing of 10: 10 rows make 900 units, 40 rows
        // make 3600, well past the 1280 of the reference height.
        crt->sizeDelta = {0, float(rows) * 90};
        content->AddComponent<qv::VerticalLayoutGroup>()->spacing = 10;
        scroll->content = crt;
        for (int i = 0; i < rows; ++i) {
            qv::GameObject* row = qv::CreateUiObject(engine, "row", &content->transform());
            row->GetComponent<qv::RectTransform>()->sizeDelta = {600, 80};
            row->AddComponent<qv::Image>()->cornerRadius = 12;
            row->AddComponent<qv::Button>();
            qv::GameObject* label = qv::CreateUiObject(engine, "label", &row->transform());
            label->GetComponent<qv::RectTransform>()->StretchToParent();
            auto* text = label->AddComponent<qv::Text>();
            text->text = "Row " + std::to_string(i) + " 飞行 Journey";
            text->fontSize = 32;
            text->alignment = qv::TextAnchor::MiddleCenter;
            // The label covers its whole row, so it is kept out of pointer hits and leaves them to
            // the row beneath, which has the button.
            text->raycastTarget = false;
        }
    }
    void Frame(double dt) {
        // Input is stamped with the time the coming tick will reach, so it has to be called before
        // Tick moves the clock on.
        input.BeginFrame(engine.time().unscaledTime + dt);
        engine.Tick(dt);
    }
    qv::Engine engine;
    qv::Input input;
    qv::UiSystem& ui;
};

void BM_UiFrame(benchmark::State& state) {
    Menu menu(int(state.range(0)));
    menu.Frame(1.0 / 30);  // fonts opened and glyphs rendered once
    for (auto _ : state) menu.Frame(1.0 / 30);
    state.counters["quads"] = double(menu.ui.drawList().quads.size());
}
BENCHMARK(BM_UiFrame)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

void BM_UiFrameWhileDragging(benchmark::State& state) {
    Menu menu(int(state.range(0)));
    menu.Frame(1.0 / 30);
    menu.input.BeginFrame(menu.engine.time().unscaledTime);
    menu.input.PointerDown(0, {540, 1500});
    menu.engine.Tick(1.0 / 30);
    float y = 1500;
    for (auto _ : state) {
        // The pointer stays down throughout. It falls by 7 from 1500 to 296 in 172 frames, and the
        // next frame jumps back to 1500 in one move, so the drag can go on for any number of
        // iterations.
        y = y < 300 ? 1500 : y - 7;
        menu.input.BeginFrame(menu.engine.time().unscaledTime + 1.0 / 30);
        menu.input.PointerMove(0, {540, y});
        menu.engine.Tick(1.0 / 30);
    }
}
BENCHMARK(BM_UiFrameWhileDragging)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
