/*
 * Hosts the widgets: it hands input to the event system, then places, collects and paints every
 * root canvas in one recursive walk. Pass starts each canvas at full alpha with an open clip, and
 * Walk hands the state down by value, so a group or mask affects its own subtree and not its
 * siblings. The same walk without a painter is a pure layout. Each pass refills the hit targets
 * and selectables, and Build may run two passes to settle the glyph atlas.
 */
#include "engine/ui/ui_system.hpp"

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/text/text_engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_painter.hpp"

namespace qv {
namespace {

// What the walk asks of a component.
enum Role : uint8_t { kGroup = 1, kLayout = 2, kMask = 4, kSelectable = 8, kGraphic = 16, kTakesPointer = 32 };

// A component's roles, found by casts once per concrete type: every frame walks every widget, and
// a dozen casts a component cost far more than one lookup.
uint8_t RolesOf(Component& c) {
    // Roles depend on the concrete type alone, so one entry serves all its instances. A Slider,
    // for example, gets kSelectable and kTakesPointer: 8 + 32 = 40.
    static std::unordered_map<const std::type_info*, uint8_t> known;
    const std::type_info* type = &typeid(c);
    if (const auto it = known.find(type); it != known.end()) return it->second;
    uint8_t roles = 0;
    if (dynamic_cast<CanvasGroup*>(&c)) roles |= kGroup;
    if (dynamic_cast<LayoutGroup*>(&c)) roles |= kLayout;
    if (dynamic_cast<RectMask2D*>(&c)) roles |= kMask;
    if (dynamic_cast<Selectable*>(&c)) roles |= kSelectable;
    if (dynamic_cast<Graphic*>(&c)) roles |= kGraphic;
    if (dynamic_cast<IPointerDownHandler*>(&c) || dynamic_cast<IPointerUpHandler*>(&c) ||
        dynamic_cast<IPointerClickHandler*>(&c) || dynamic_cast<IDragHandler*>(&c) ||
        dynamic_cast<IBeginDragHandler*>(&c) || dynamic_cast<IEndDragHandler*>(&c)) {
        roles |= kTakesPointer;
    }
    known.emplace(type, roles);
    return roles;
}

// Rectangles are (left, top, right, bottom). Areas that do not meet give an inverted result: right
// edge 10 against left edge 20 yields left 20, right 10.
glm::vec4 Intersect(glm::vec4 a, glm::vec4 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

}  // namespace

UiSystem::UiSystem(Engine& engine, Input& input)
    : engine_(engine), input_(input), events_(std::make_unique<EventSystem>(*this)) {
    // Canvases enabled before the system was added.
    for (Canvas* c : engine_.FindObjectsOfType<Canvas>()) {
        if (c->isActiveAndEnabled()) RegisterCanvas(c);
    }
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
UiSystem::~UiSystem() = default;

UiSystem* UiSystem::Current() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->GetSystem<UiSystem>() : nullptr;
}

TextEngine& UiSystem::text() {
    if (!text_) text_ = std::make_unique<TextEngine>();
    return *text_;
}

void UiSystem::SetTextEngine(std::unique_ptr<TextEngine> text) { text_ = std::move(text); }

glm::vec2 UiSystem::screenSize() const {
    const glm::ivec2 s = input_.screenSize();
    // Both sides must be positive; a reported 0 x 720 falls back to the whole default size.
    return glm::vec2(s.x > 0 && s.y > 0 ? s : kDefaultScreenSize);
}

void UiSystem::RegisterCanvas(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), Ref<Canvas>(canvas)) == canvases_.end()) canvases_.push_back(canvas);
}

void UiSystem::UnregisterCanvas(Canvas* canvas) { std::erase(canvases_, Ref<Canvas>(canvas)); }

const std::vector<Canvas*>& UiSystem::RootCanvases() {
    // Dropping the dead handles first lets the loop below use each canvas without a null check.
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c.Get(); });
    std::vector<Canvas*>& roots = rootCanvases_;
    roots.clear();
    for (const Ref<Canvas>& r : canvases_) {
        Canvas* c = r.Get();
        if (!c->isActiveAndEnabled()) continue;
        bool nested = false;
        // A nested canvas is reached as a child of the outer one; listing it as a root too would
        // paint it twice.
        for (Transform* t = c->transform().parent(); t && !nested; t = t->parent()) {
            nested = t->gameObject().GetComponent<Canvas>() != nullptr;
        }
        // In sorting order, equal orders as registered (an insertion keeps the buffer: no allocation).
        if (!nested) {
            const auto at = std::upper_bound(roots.begin(), roots.end(), c, [](const Canvas* a, const Canvas* b) {
                return a->sortingOrder < b->sortingOrder;
            });
            roots.insert(at, c);
        }
    }
    return roots;
}

void UiSystem::Pass(UiPainter* painter) {
    RectTransform::BeginPass();
    // Emptied per pass, or Build's second pass would list every widget twice.
    hitTargets_.clear();
    selectables_.clear();
    const glm::vec2 screen = screenSize();
    for (Canvas* canvas : RootCanvases()) {
        auto* rt = canvas->GetComponent<RectTransform>();
        if (!rt) continue;
        const float scale = canvas->ScaleFactorFor(screen);
        // The canvas size is in its own units: a 1920 x 1080 screen at scale 1.5 gives 1280 x 720.
        rt->PlaceAsCanvas(screen / scale, scale, screen.y);
        Walk(*rt, {1, true, {-1e9f, -1e9f, 1e9f, 1e9f}}, painter);
    }
}

// The first loop gathers state and arranges, the second paints, so a group's alpha covers this
// object's graphics whatever the order of its components.
void UiSystem::Walk(RectTransform& rt, WalkState st, UiPainter* painter) {
    GameObject& o = rt.gameObject();
    const auto& comps = o.components();
    bool takesPointer = false;
    bool masks = false;
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->enabled()) continue;
        const uint8_t roles = RolesOf(*c);
        if (roles & kGroup) {
            const auto* g = static_cast<CanvasGroup*>(c);
            // Nested groups multiply: 0.5 inside 0.5 paints at 0.25.
            st.alpha *= g->alpha;
            st.blocksRaycasts = st.blocksRaycasts && g->blocksRaycasts;
        } else if (roles & kLayout) {
            // Must come before the children are placed below, since placing them uses what the
            // layout group sets.
            static_cast<LayoutGroup*>(c)->Arrange(rt);
        } else if (roles & kMask) {
            masks = true;
        }
        if (roles & kSelectable) {
            auto* s = static_cast<Selectable*>(c);
            selectables_.push_back(s);
            // Moves the tint before this object's graphics paint, so the change shows in this very
            // frame. A pure layout leaves fades alone.
            if (painter) s->UpdateTransition(float(engine_.time().unscaledDeltaTime));
        }
        if ((roles & kGraphic) && static_cast<Graphic*>(c)->raycastTarget) takesPointer = true;
        if (roles & kTakesPointer) takesPointer = true;
    }
    // Added before the children, so later entries lie on top. The clip is the one inherited from
    // above, not yet narrowed by this object's own mask.
    if (takesPointer && st.blocksRaycasts) hitTargets_.push_back({&rt, st.clip});
    if (painter) {
        // Set anew for every object, because the subtrees walked before it left their own values
        // in the painter.
        painter->alpha = st.alpha;
        painter->clip = st.clip;
        for (size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i].get();
            if (c->enabled() && (RolesOf(*c) & kGraphic)) static_cast<Graphic*>(c)->Paint(*painter, rt);
        }
    }
    if (masks) {
        // The mask narrows only what the children inherit; this object has already painted
        // unclipped by it.
        const Rect r = rt.screenRect();
        st.clip = Intersect(st.clip, {r.min.x, r.min.y, r.max.x, r.max.y});
    }
    const auto& children = rt.transform().children();
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject& child = children[i]->gameObject();
        // Skipping a child skips everything below it, and so does a missing RectTransform.
        if (!child.activeSelf() || child.destroying()) continue;
        auto* crt = child.GetComponent<RectTransform>();
        if (!crt) continue;
        crt->Place(rt);
        Walk(*crt, st, painter);
    }
}

void UiSystem::Layout() { Pass(nullptr); }

void UiSystem::Build() {
    drawList_.Clear();
    UiPainter painter(drawList_, *this);
    // Zero stands for a text engine not yet opened; if painting opens it and its generation is
    // then not zero, the pass is repeated.
    const uint64_t generation = text_ ? text_->atlasGeneration() : 0;
    Pass(&painter);
    // Glyphs added while painting may have grown the atlas, which moves every texture coordinate
    // already placed; a second pass finds every glyph in place.
    if (text_ && text_->atlasGeneration() != generation) {
        drawList_.Clear();
        Pass(&painter);
    }
}

void UiSystem::OnInput() { events_->Process(input_); }

void UiSystem::OnLateFrame() { Build(); }

void UiSystem::OnSceneUnloading(int /*buildIndex*/) { events_->Reset(); }

}  // namespace qv
