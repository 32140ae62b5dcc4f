#include "engine/render/trail_renderer.hpp"

#include "engine/core/transform.hpp"

namespace qv {

void TrailRenderer::OnEnable() {
    // A trail switched back on starts where the object is now, not where it was switched off.
    points_.clear();
    RenderComponent::OnEnable();
}

void TrailRenderer::Record(double now) {
    while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
    if (!emitting) return;
    const glm::vec3 here = transform().position();
    if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance) {
        points_.push_back({here, now});
    }
}

}  // namespace qv
