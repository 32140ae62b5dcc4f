#pragma once
#include <memory>

#include "engine/core/engine_system.hpp"
#include "engine/render/ui_draw_list.hpp"

namespace qv {

class Engine;
class Input;
class EventSystem;
class TextEngine;

// The widget host: routes this frame's pointer and navigation input to the widgets (before the
// fixed steps), then lays out every canvas and paints it into one draw list (after the late frame
// calls). The renderer draws drawList() as it stands after OnLateFrame.
class UiSystem : public EngineSystem {
public:
    UiSystem(Engine& engine, Input& input);
    ~UiSystem() override;

    // The frame's quads in screen pixels, in painting order; valid until the next frame's build.
    const UiDrawList& drawList() const { return drawList_; }

    Input& input() const { return input_; }
    EventSystem& eventSystem() { return *events_; }
    TextEngine& text() { return *text_; }

    // Lays out every active canvas for the current screen size.
    void Layout();
    // Lays out and rebuilds the draw list now (the late frame does this every frame).
    void Build();

    void OnInput() override;
    void OnLateFrame() override;

    // The running engine's widget host, or null when none was added.
    static UiSystem* Current();

private:
    Engine& engine_;
    Input& input_;
    std::unique_ptr<TextEngine> text_;
    std::unique_ptr<EventSystem> events_;
    UiDrawList drawList_;
};

}  // namespace qv
