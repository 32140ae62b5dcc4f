/*
 * Enters a component in its engine's render scene on enable and removes it on disable.
 */
#include "engine/render/render_component.hpp"

#include "engine/core/engine.hpp"
#include "engine/render/render_scene.hpp"

namespace qv {

void RenderComponent::OnEnable() {
    if (RenderScene* scene = RenderScene::Of(gameObject().engine())) scene->Register(*this);
}

void RenderComponent::OnDisable() {
    // Null when no scene listed it, or when the scene was destroyed first.
    if (scene_) scene_->Unregister(*this);
}

}  // namespace qv
