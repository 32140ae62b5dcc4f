#pragma once
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/ui_event.hpp"

namespace qv {

class UiSystem;
class Selectable;

// Routes each pointer's gesture to the topmost widget under it that takes the event: down, up and
// click, then begin drag, drag and end drag once it has moved pixelDragThreshold. Widgets that are
// inactive, disabled, or below a canvas group that does not block raycasts are not hit; a hit but
// non-interactable control takes the event and does nothing (as a greyed-out button should). A
// gesture that starts on no widget goes to the game: unclaimedPointerEvents().
// Keys and the gamepad move a focus between selectables (arrows, d-pad, left stick), press the
// focused one (Enter, south button) and raise onBack (Escape, east button).
class EventSystem {
public:
    // What a gesture that no widget took did this frame, in order.
    struct GamePointerEvent {
        PointerChange::Kind kind;
        PointerEventData data;
    };

    explicit EventSystem(UiSystem& ui) : ui_(ui) {}

    float pixelDragThreshold = 10;
    float stickThreshold = 0.5f;
    float navigationRepeatDelay = 0.5f;  // real seconds a held stick waits before repeating
    float navigationRepeatRate = 0.1f;
    UiEvent<> onBack;

    // The focused selectable, if it is still there and active.
    Selectable* selected() const;
    void SetSelected(Selectable* selectable);
    // The selectable under the mouse, if any.
    Selectable* hovered() const;

    // The topmost widget under a screen point (after a fresh layout), or null.
    GameObject* Raycast(glm::vec2 screenPosition) const;
    // Whether this pointer's current gesture belongs to the interface (any pointer when -2).
    bool IsPointerOverUi(int pointerId = -2) const;
    const std::vector<GamePointerEvent>& unclaimedPointerEvents() const { return unclaimed_; }

    // Runs this frame's input; the UI system calls it first in the frame.
    void Process(Input& input);
    // Forgets every gesture in progress (a scene is being torn down).
    void Reset();

private:
    static constexpr size_t kMaxPointerStates = 16;
    struct PointerState {
        PointerEventData data;
        bool held = false;
        bool toGame = false;
        bool eligibleForClick = false;
        ObjectRef lastPress;
    };

    // Raycast over the current layout.
    GameObject* HitAt(glm::vec2 screenPosition) const;
    template <class I, class F>
    void Run(GameObject* object, F&& f);
    void Relayout();
    void Press(PointerState& p, glm::vec2 position, double time);
    void Move(PointerState& p, glm::vec2 position, double time);
    void Release(PointerState& p, glm::vec2 position, double time);
    void Navigate(Input& input);
    glm::ivec2 NavigationDirection(Input& input);
    Selectable* FindNext(Selectable* from, glm::ivec2 direction) const;

    UiSystem& ui_;
    std::map<int, PointerState> pointers_;
    std::vector<GamePointerEvent> unclaimed_;
    Ref<Selectable> selected_;
    Ref<Selectable> hovered_;
    bool layoutStale_ = true;
    glm::ivec2 stickDirection_{0};
    double stickRepeatAt_ = 0;
};

}  // namespace qv
