/*
 * Builds the loading ring as a plain UI image carrying a LoadRingShow, and registers it as a
 * template by path.
 */
#include "content/templates/frame_templates.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/frame/load_ring_show.hpp"
#include "game/frame/prefab_path.hpp"

namespace qv {

namespace {
constexpr float kRingSize = 120;
}

LoadRingShow* CreateLoadingRing(Engine& engine, Transform* parent) {
    GameObject* ring = CreateUiObject(engine, "ImageRing", parent);
    ring->GetComponent<RectTransform>()->sizeDelta = {kRingSize, kRingSize};
    auto* image = ring->AddComponent<Image>();
    // Half the side as corner radius turns the square into a disc: 120 / 2 = 60.
    image->cornerRadius = kRingSize / 2;
    image->color = {1.0f, 0.79f, 0.30f, 1};  // the warm gold of the game's primary actions
    image->raycastTarget = false;
    return ring->AddComponent<LoadRingShow>();
}

void RegisterFrameTemplates(Resources& resources) {
    // The template is built with no parent, so whoever takes an instance places it.
    resources.Register(std::string(PrefabPath::imageRing),
                       [](Engine& engine) { return &CreateLoadingRing(engine, nullptr)->gameObject(); });
}

}  // namespace qv
