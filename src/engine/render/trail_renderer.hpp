#pragma once
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/material.hpp"
#include "engine/render/render_component.hpp"

namespace qv {

// A ribbon left behind a moving object: positions are recorded in game time and fade away after
// `time` seconds; the width and colour run from the start values at the object to the end values
// at the oldest point.
class TrailRenderer : public RenderComponent {
public:
    struct Point {
        glm::vec3 position;
        double time;  // game time it was recorded
    };

    // With room for a short trail's points, so a trail built switched off (a pooled wisp's) does
    // not take it in play.
    TrailRenderer();

    float time = 5;
    float startWidth = 1;
    float endWidth = 0;
    glm::vec4 startColor{1, 1, 1, 1};
    glm::vec4 endColor{1, 1, 1, 0};
    float minVertexDistance = 0.1f;
    // While false no point is recorded; the trail already drawn fades as it ages.
    bool emitting = true;
    std::shared_ptr<Material> sharedMaterial;
    Material& material() { return ownMaterial_.Of(sharedMaterial); }

    // Forgets every point (a pooled object moved far away must not draw a streak to its new place).
    void Clear() {
        points_.clear();
        first_ = 0;
    }
    int positionCount() const { return int(points_.size() - first_); }
    // Oldest first.
    std::span<const Point> points() const { return std::span<const Point>(points_).subspan(first_); }

    // Called once a frame by the render scene, after everything moved. Between recorded points the
    // ribbon's head is drawn at the object itself, so it never lags behind.
    void Record(double now);

    void OnEnable() override;

private:
    // Points before first_ have aged out; they are dropped in one go once they are half the list,
    // so a trail that keeps moving reuses its storage instead of allocating as a deque would.
    std::vector<Point> points_;
    size_t first_ = 0;
    OwnMaterial ownMaterial_;
};

}  // namespace qv
