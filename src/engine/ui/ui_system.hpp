#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/engine_system.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/ui_draw_list.hpp"

namespace qv {

class Engine;
class Input;
class EventSystem;
class TextEngine;
class Canvas;
class RectTransform;
class Selectable;
class UiPainter;

// The widget host: routes this frame's pointer and navigation input to the widgets (before the
// fixed steps), then lays out every canvas and paints it into one draw list (after the late frame
// calls). The renderer draws drawList() as it stands after OnLateFrame.
class UiSystem : public EngineSystem {
public:
    // The screen used while the platform has not reported one (headless runs that set none).
    static constexpr glm::ivec2 kDefaultScreenSize{1280, 720};

    UiSystem(Engine& engine, Input& input);
    ~UiSystem() override;

    // The frame's quads in screen pixels, in painting order; valid until the next frame's build.
    const UiDrawList& drawList() const { return drawList_; }

    Input& input() const { return input_; }
    EventSystem& eventSystem() { return *events_; }
    const EventSystem& eventSystem() const { return *events_; }
    // The interface's font and text layout, opened on first use.
    TextEngine& text();
    // Uses another font (a command-line choice, or none in a test of a system without fonts).
    void SetTextEngine(std::unique_ptr<TextEngine> text);
    glm::vec2 screenSize() const;

    // Lays out every active canvas for the current screen size.
    void Layout();
    // Lays out and rebuilds the draw list now (the late frame does this every frame).
    void Build();

    // Widgets that take pointer events, in painting order, with their clip rectangles (screen).
    // Like selectables(), valid from a layout until the end of that frame (objects may go then).
    struct HitTarget {
        RectTransform* rect;
        glm::vec4 clip;
    };
    const std::vector<HitTarget>& hitTargets() const { return hitTargets_; }
    // Selectables on screen after the last layout, in painting order.
    const std::vector<Selectable*>& selectables() const { return selectables_; }

    void RegisterCanvas(Canvas* canvas);
    void UnregisterCanvas(Canvas* canvas);

    void OnInput() override;
    void OnLateFrame() override;
    void OnSceneUnloading(int buildIndex) override;

    // The running engine's widget host, or null when none was added.
    static UiSystem* Current();

private:
    struct WalkState {
        float alpha;
        bool blocksRaycasts;
        glm::vec4 clip;
    };
    void Pass(UiPainter* painter);
    void Walk(RectTransform& rt, WalkState state, UiPainter* painter);
    const std::vector<Canvas*>& RootCanvases();

    Engine& engine_;
    Input& input_;
    std::unique_ptr<TextEngine> text_;
    std::unique_ptr<EventSystem> events_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Canvas*> rootCanvases_;  // RootCanvases' answer, kept so a pass allocates nothing
    std::vector<HitTarget> hitTargets_;
    std::vector<Selectable*> selectables_;
    UiDrawList drawList_;
};

}  // namespace qv
