/*
 * Builds the two pieces of a full-screen overlay: a root canvas scaled from a portrait reference
 * size, and images stretched over it.
 */
#include "content/scenes/screen_canvas.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace qv {

namespace {
constexpr glm::vec2 kReferenceResolution{1080, 1920};
}

GameObject* CreateScreenCanvas(Engine& engine, std::string name, int sortingOrder) {
    GameObject* canvas = engine.CreateObject(std::move(name));
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->referenceResolution = kReferenceResolution;
    // Halfway between matching width and matching height, so that neither orientation alone
    // decides the scale.
    scaler->matchWidthOrHeight = 0.5f;
    return canvas;
}

// The canvas must not be null, since its transform is taken at once.
GameObject* CreateScreenImage(Engine& engine, std::string name, GameObject* canvas) {
    GameObject* o = CreateUiObject(engine, std::move(name), &canvas->transform());
    o->GetComponent<RectTransform>()->StretchToParent();
    o->AddComponent<Image>()->raycastTarget = false;
    return o;
}

}  // namespace qv
