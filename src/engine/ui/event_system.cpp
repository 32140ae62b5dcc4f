/*
 * Turns a frame's pointer changes and its key, gamepad and stick input into calls on the UI
 * handler interfaces. Process feeds each change to Press, Move or Release, which find the object
 * hit, climb to the nearest one that implements the wanted interface and call it through Run.
 * State is kept per pointer between frames, so a gesture stays with the objects that took its
 * press. Run marks the layout stale and Relayout refreshes it before the next change. Navigation
 * comes after the pointers.
 */
#include "engine/ui/event_system.hpp"

#include <exception>
#include <typeinfo>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_system.hpp"

namespace qv {
namespace {

// Calls f on every active and enabled component of the object that implements I; true if any.
template <class I, class F>
bool Execute(GameObject* object, F&& f) {
    if (!object || object->destroying()) return false;
    bool any = false;
    const auto& comps = object->components();
    // By index, with the size read again on each pass, since a handler may add components while
    // this runs.
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        I* handler = dynamic_cast<I*>(c);
        if (!handler || !c->isActiveAndEnabled()) continue;
        any = true;
        try {
            f(*handler);
        } catch (const std::exception& e) {
            // A faulty handler must not take the rest of the interface down with it.
            Log::Error(std::string("UI event handler ") + typeid(*c).name() + " on \"" + object->name() + "\": " + e.what());
        }
    }
    return any;
}

// Applies the same active and enabled test as Execute, so a disabled handler lets the search go on
// to the parents.
template <class I>
bool Handles(const GameObject* object) {
    for (const auto& c : object->components()) {
        if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return true;
    }
    return false;
}

// The object itself or its nearest parent that implements I.
template <class I>
GameObject* FindHandler(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
        if (Handles<I>(&t->gameObject())) return &t->gameObject();
    }
    return nullptr;
}

}  // namespace

// The handle is kept while the widget is inactive, so the focus comes back with it unless
// something else has changed it meanwhile.
Selectable* EventSystem::selected() const {
    Selectable* s = selected_.Get();
    return s && s->isActiveAndEnabled() ? s : nullptr;
}

void EventSystem::SetSelected(Selectable* selectable) { selected_ = selectable; }

Selectable* EventSystem::hovered() const {
    Selectable* s = hovered_.Get();
    return s && s->isActiveAndEnabled() ? s : nullptr;
}

template <class I, class F>
void EventSystem::Run(GameObject* object, F&& f) {
    // A handler may show, hide or move widgets: lay out again before the next hit test.
    if (Execute<I>(object, std::forward<F>(f))) layoutStale_ = true;
}

void EventSystem::Relayout() {
    if (!layoutStale_) return;
    ui_.Layout();
    layoutStale_ = false;
}

GameObject* EventSystem::Raycast(glm::vec2 p) const {
    ui_.Layout();
    return HitAt(p);
}

GameObject* EventSystem::HitAt(glm::vec2 p) const {
    const auto& targets = ui_.hitTargets();
    // Runs backwards, so the last target in the list wins where several overlap.
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        // The clip holds min x, min y, max x and max y; a point on its edge still counts as
        // inside.
        const glm::vec4& c = it->clip;
        if (p.x < c.x || p.x > c.z || p.y < c.y || p.y > c.w) continue;
        if (it->rect->ContainsScreenPoint(p)) return &it->rect->gameObject();
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
    for (const auto& [id, p] : pointers_) {
        // Gestures that went to the game are held too, so toGame has to be ruled out.
        if ((pointerId == -2 || pointerId == id) && p.held && !p.toGame) return true;
    }
    return false;
}

void EventSystem::Reset() {
    pointers_.clear();
    unclaimed_.clear();
    selected_.Reset();
    hovered_.Reset();
}

void EventSystem::Process(Input& input) {
    unclaimed_.clear();
    // Objects may have come, gone or moved since the last layout.
    layoutStale_ = true;
    for (const PointerChange& change : input.pointerChanges()) {
        // Creates the state the first time an id is seen. Later presses find it again, which lets
        // clicks be counted across gestures.
        PointerState& p = pointers_[change.pointerId];
        p.data.pointerId = change.pointerId;
        Relayout();
        switch (change.kind) {
            case PointerChange::Kind::Down: Press(p, change.position, change.time); break;
            case PointerChange::Kind::Move: Move(p, change.position, change.time); break;
            case PointerChange::Kind::Up: Release(p, change.position, change.time); break;
        }
        // Some platforms number every touch anew: forget lifted fingers before they pile up.
        if (change.kind == PointerChange::Kind::Up && pointers_.size() > kMaxPointerStates) {
            // The mouse and the pointers still held keep their state. The entry p refers to may be
            // erased here, so the code after this uses only the change itself.
            std::erase_if(pointers_, [](const auto& entry) { return entry.first != kMousePointerId && !entry.second.held; });
        }
        if (change.pointerId == kMousePointerId) {
            // Only a mouse hovers; what is under it shows its highlighted colour.
            Relayout();
            GameObject* under = FindHandler<Selectable>(HitAt(change.position));
            hovered_ = under ? under->GetComponent<Selectable>() : nullptr;
        }
    }
    Navigate(input);
}

void EventSystem::Press(PointerState& p, glm::vec2 position, double time) {
    if (p.held) Release(p, position, time);  // a press without a release: end the old gesture first
    PointerEventData& d = p.data;
    d.delta = glm::vec2(0);
    d.position = d.pressPosition = position;
    d.time = d.pressTime = time;
    d.dragging = false;
    d.useDragThreshold = true;
    p.held = true;
    p.eligibleForClick = true;

    GameObject* hit = HitAt(position);
    d.hitObject = hit;
    // Pressing anywhere but on the focused widget takes the focus away.
    if (GameObject* s = FindHandler<Selectable>(hit); !s || s->GetComponent<Selectable>() != selected()) SetSelected(nullptr);
    if (!hit) {
        // Move and Release test this flag and add the rest of the gesture to the same unclaimed
        // list, without calling any widget.
        p.toGame = true;
        d.pointerPress.Reset();
        d.pointerDrag.Reset();
        unclaimed_.push_back({PointerChange::Kind::Down, d});
        return;
    }
    p.toGame = false;

    GameObject* pressed = FindHandler<IPointerDownHandler>(hit);
    if (pressed) Run<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // The fallback lets a widget that handles only clicks own the press.
    if (!pressed) pressed = FindHandler<IPointerClickHandler>(hit);

    // Presses on one object less than 0.3 apart count up. Since clickTime moves with each press,
    // presses at 1.0, 1.2 and 1.4 give 1, 2 and 3.
    if (pressed && p.lastPress.Get() == pressed && time - d.clickTime < 0.3) {
        ++d.clickCount;
    } else {
        d.clickCount = 1;
    }
    d.clickTime = time;
    d.pointerPress = pressed;
    p.lastPress = pressed;

    GameObject* drag = FindHandler<IDragHandler>(hit);
    d.pointerDrag = drag;
    // Comes after useDragThreshold was set to true, so a handler can clear it and have the drag
    // begin with the first movement.
    if (drag) Run<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(PointerState& p, glm::vec2 position, double time) {
    PointerEventData& d = p.data;
    d.delta = position - d.position;
    d.position = position;
    d.time = time;
    // The position and delta are kept current for a pointer that is not held too, so the next
    // delta is measured from the right place.
    if (!p.held) return;
    if (p.toGame) {
        unclaimed_.push_back({PointerChange::Kind::Move, d});
        return;
    }
    d.hitObject = HitAt(position);
    GameObject* drag = d.pointerDrag.Get();
    if (!drag || d.delta == glm::vec2(0)) return;
    if (!d.dragging) {
        const glm::vec2 moved = position - d.pressPosition;
        // Compares squared lengths: with the default threshold of 10, a move of (6, 8) gives 100
        // against 100 and starts the drag.
        const bool far = glm::dot(moved, moved) >= pixelDragThreshold * pixelDragThreshold;
        if (d.useDragThreshold && !far) return;
        d.dragging = true;
        Run<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    }
    // A drag taken by another object than the press (a scroll view under a button) ends the press.
    if (GameObject* pressed = d.pointerPress.Get(); pressed != drag) {
        if (pressed) Run<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        p.eligibleForClick = false;
        // With the press forgotten, Release sends the old object neither a second up nor a click.
        d.pointerPress.Reset();
    }
    // Read again from the event data, because the handlers called above were given that data and
    // may have changed it.
    if (GameObject* still = d.pointerDrag.Get()) Run<IDragHandler>(still, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerState& p, glm::vec2 position, double time) {
    PointerEventData& d = p.data;
    d.delta = position - d.position;
    d.position = position;
    d.time = time;
    if (!p.held) return;
    // Cleared before the handlers run, so IsPointerOverUi no longer counts this gesture while they
    // do.
    p.held = false;
    if (p.toGame) {
        p.toGame = false;
        unclaimed_.push_back({PointerChange::Kind::Up, d});
        return;
    }
    GameObject* hit = HitAt(position);
    d.hitObject = hit;
    GameObject* pressed = d.pointerPress.Get();
    if (pressed) Run<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // A click needs the release over the object that took the press.
    if (pressed && p.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == pressed) {
        Run<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    p.eligibleForClick = false;
    d.pointerPress.Reset();
    // The end of a drag comes after the up and the click. A drag that never passed the threshold
    // had no begin call, so it gets no end call either.
    if (GameObject* drag = d.pointerDrag.Get(); drag && d.dragging) {
        Run<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.pointerDrag.Reset();
    d.dragging = false;
}

// Keys and the d-pad are asked first and return at once, leaving the stick's direction and repeat
// time as they were. Up is (0, 1), which matches the y-up centres in FindNext.
glm::ivec2 EventSystem::NavigationDirection(Input& in) {
    if (in.GetKeyDown(Key::Left) || in.GetButtonDown(GamepadButton::DpadLeft)) return {-1, 0};
    if (in.GetKeyDown(Key::Right) || in.GetButtonDown(GamepadButton::DpadRight)) return {1, 0};
    if (in.GetKeyDown(Key::Up) || in.GetButtonDown(GamepadButton::DpadUp)) return {0, 1};
    if (in.GetKeyDown(Key::Down) || in.GetButtonDown(GamepadButton::DpadDown)) return {0, -1};
    // The stick steps once when pushed past the threshold, then repeats while held.
    const glm::vec2 stick = in.leftStick();
    glm::ivec2 dir{0};
    if (std::abs(stick.x) >= stickThreshold || std::abs(stick.y) >= stickThreshold) {
        // The larger axis decides and a tie goes to y: (0.7, -0.6) gives (1, 0), while (0.6, 0.6)
        // gives (0, 1).
        dir = std::abs(stick.x) > std::abs(stick.y) ? glm::ivec2(stick.x > 0 ? 1 : -1, 0) : glm::ivec2(0, stick.y > 0 ? 1 : -1);
    }
    if (dir == glm::ivec2(0)) {
        // Forgetting the direction makes the next push step at once instead of waiting for a
        // repeat.
        stickDirection_ = dir;
        return dir;
    }
    // A change of direction counts as a fresh push. With the defaults, a stick held from 2.0 s
    // steps then, again no sooner than 2.5 s, and after that at least 0.1 s apart.
    if (dir != stickDirection_) {
        stickDirection_ = dir;
        stickRepeatAt_ = in.now() + navigationRepeatDelay;
        return dir;
    }
    if (in.now() >= stickRepeatAt_) {
        stickRepeatAt_ = in.now() + navigationRepeatRate;
        return dir;
    }
    return {0, 0};
}

Selectable* EventSystem::FindNext(Selectable* from, glm::ivec2 direction) const {
    const auto centre = [](const Selectable* s) {
        const auto* rt = s->GetComponent<RectTransform>();
        const Rect r = rt->screenRect();
        return glm::vec2(r.center().x, -r.center().y);  // y up, as the direction is
    };
    const glm::vec2 dir(direction);
    const glm::vec2 origin = centre(from);
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* s : ui_.selectables()) {
        if (s == from || !s->IsInteractable()) continue;
        const glm::vec2 v = centre(s) - origin;
        const float along = glm::dot(dir, v);
        // Drops whatever lies level with or behind the start. It also keeps a widget with the same
        // centre, where v is zero, out of the division below.
        if (along <= 0) continue;
        // Near and straight ahead wins: the projection over the squared distance.
        const float score = along / glm::dot(v, v);
        // Going right, an offset of (100, 0) scores 0.01 and (100, 100) scores 0.005, so the
        // aligned one wins. On equal scores the earlier one in the list stays.
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

void EventSystem::Navigate(Input& in) {
    const glm::ivec2 dir = NavigationDirection(in);
    const bool submit = in.GetKeyDown(Key::Enter) || in.GetButtonDown(GamepadButton::South);
    const bool back = in.GetKeyDown(Key::Escape) || in.GetButtonDown(GamepadButton::East);
    // Frames without navigation input stop here, before Relayout can cost a layout pass.
    if (dir == glm::ivec2(0) && !submit && !back) return;
    Relayout();
    if (dir != glm::ivec2(0)) {
        Selectable* current = selected();
        // A focus that has not been laid out offers no position to search from, so the choice
        // starts over at the first interactable selectable.
        if (current && !current->GetComponent<RectTransform>()->laidOut()) current = nullptr;
        if (!current) {
            for (Selectable* s : ui_.selectables()) {
                if (s->IsInteractable()) {
                    SetSelected(s);
                    break;
                }
            }
        } else if (!current->OnNavigate(dir)) {
            // Reached only when OnNavigate returned false, so a control can use a direction for
            // itself. With nothing further that way the focus stays where it is.
            if (Selectable* next = FindNext(current, dir)) SetSelected(next);
        }
    }
    if (submit) {
        // Asks for the focus afresh, so a submit in the same frame as a direction goes to the
        // newly focused widget.
        if (Selectable* s = selected()) Run<ISubmitHandler>(&s->gameObject(), [](ISubmitHandler& h) { h.OnSubmit(); });
    }
    if (back) onBack.Invoke();
}

}  // namespace qv
