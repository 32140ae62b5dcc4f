#include "engine/render/trail_renderer.hpp"

#include "engine/core/transform.hpp"

namespace qv {

namespace {
constexpr size_t kFirstCapacity = 64;
}  // namespace

void TrailRenderer::OnEnable() {
    // A trail switched back on starts where the object is now, not where it was switched off.
    Clear();
    RenderComponent::OnEnable();
}

void TrailRenderer::Record(double now) {
    while (first_ < points_.size() && now - points_[first_].time > time) ++first_;
    if (first_ > 0 && first_ * 2 >= points_.size()) {
        points_.erase(points_.begin(), points_.begin() + std::ptrdiff_t(first_));
        first_ = 0;
    }
    if (!emitting) return;
    const glm::vec3 here = transform().position();
    if (first_ == points_.size() || glm::distance(points_.back().position, here) >= minVertexDistance) {
        // A trail of a moving object soon holds a few dozen points, and up to as many aged ones
        // before they are dropped: room for them at once.
        if (points_.capacity() == 0) points_.reserve(kFirstCapacity);
        points_.push_back({here, now});
    }
}

}  // namespace qv
