#include "engine/ui/ui_system.hpp"

#include <algorithm>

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

bool TakesPointer(Component* c) {
    return dynamic_cast<IPointerDownHandler*>(c) || dynamic_cast<IPointerUpHandler*>(c) ||
           dynamic_cast<IPointerClickHandler*>(c) || dynamic_cast<IDragHandler*>(c) ||
           dynamic_cast<IBeginDragHandler*>(c) || dynamic_cast<IEndDragHandler*>(c);
}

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
    return glm::vec2(s.x > 0 && s.y > 0 ? s : kDefaultScreenSize);
}

void UiSystem::RegisterCanvas(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), Ref<Canvas>(canvas)) == canvases_.end()) canvases_.push_back(canvas);
}

void UiSystem::UnregisterCanvas(Canvas* canvas) { std::erase(canvases_, Ref<Canvas>(canvas)); }

const std::vector<Canvas*>& UiSystem::RootCanvases() {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c.Get(); });
    std::vector<Canvas*>& roots = rootCanvases_;
    roots.clear();
    for (const Ref<Canvas>& r : canvases_) {
        Canvas* c = r.Get();
        if (!c->isActiveAndEnabled()) continue;
        bool nested = false;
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
    hitTargets_.clear();
    selectables_.clear();
    const glm::vec2 screen = screenSize();
    for (Canvas* canvas : RootCanvases()) {
        auto* rt = canvas->GetComponent<RectTransform>();
        if (!rt) continue;
        const float scale = canvas->ScaleFactorFor(screen);
        rt->PlaceAsCanvas(screen / scale, scale, screen.y);
        Walk(*rt, {1, true, {-1e9f, -1e9f, 1e9f, 1e9f}}, painter);
    }
}

void UiSystem::Walk(RectTransform& rt, WalkState st, UiPainter* painter) {
    GameObject& o = rt.gameObject();
    const auto& comps = o.components();
    bool takesPointer = false;
    bool masks = false;
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->enabled()) continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(c)) {
            st.alpha *= g->alpha;
            st.blocksRaycasts = st.blocksRaycasts && g->blocksRaycasts;
        } else if (auto* lg = dynamic_cast<LayoutGroup*>(c)) {
            lg->Arrange(rt);
        } else if (dynamic_cast<RectMask2D*>(c)) {
            masks = true;
        }
        if (auto* s = dynamic_cast<Selectable*>(c)) {
            selectables_.push_back(s);
            if (painter) s->UpdateTransition(float(engine_.time().unscaledDeltaTime));
        }
        if (auto* g = dynamic_cast<Graphic*>(c); g && g->raycastTarget) takesPointer = true;
        if (TakesPointer(c)) takesPointer = true;
    }
    if (takesPointer && st.blocksRaycasts) hitTargets_.push_back({&rt, st.clip});
    if (painter) {
        painter->alpha = st.alpha;
        painter->clip = st.clip;
        for (size_t i = 0; i < comps.size(); ++i) {
            if (auto* g = dynamic_cast<Graphic*>(comps[i].get()); g && g->enabled()) g->Paint(*painter, rt);
        }
    }
    if (masks) {
        const Rect r = rt.screenRect();
        st.clip = Intersect(st.clip, {r.min.x, r.min.y, r.max.x, r.max.y});
    }
    const auto& children = rt.transform().children();
    for (size_t i = 0; i < children.size(); ++i) {
        GameObject& child = children[i]->gameObject();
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
