#include "engine/render/trail_renderer.hpp"

#include <algorithm>

#include "engine/core/transform.hpp"

namespace qv {

namespace {
constexpr size_t kFirstCapacity = 64;
constexpr float kFramesPerSecond = 30;
}  // namespace

TrailRenderer::TrailRenderer() { points_.reserve(kFirstCapacity); }

void TrailRenderer::OnEnable() {
    // A trail switched back on starts where the object is now, not where it was switched off.
    Clear();
    // Room for a point a frame over its time, and as many aged ones before they are dropped:
    // taken when the object is built (a pooled one, on the loading screen), not in play.
    const size_t room = std::max(kFirstCapacity, size_t(2 * std::max(time, 0.0f) * kFramesPerSecond) + 8);
    if (points_.capacity() < room) points_.reserve(room);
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
        points_.push_back({here, now});
    }
}

}  // namespace qv
