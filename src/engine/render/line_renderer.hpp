#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/material.hpp"
#include "engine/render/render_component.hpp"

namespace qv {

// A camera-facing ribbon through a list of points, open or closed.
class LineRenderer : public RenderComponent {
public:
    // In world space, or in the object's own space when useWorldSpace is false.
    std::vector<glm::vec3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    glm::vec4 startColor{1, 1, 1, 1};
    glm::vec4 endColor{1, 1, 1, 1};
    std::shared_ptr<Material> sharedMaterial;
    Material& material() { return ownMaterial_.Of(sharedMaterial); }

    int positionCount() const { return int(positions.size()); }
    // Growing keeps the points there are and adds points at the origin, as a resize does.
    void SetPositionCount(int count) { positions.resize(size_t(count < 0 ? 0 : count)); }
    void SetPosition(int index, const glm::vec3& p);
    void SetPositions(std::vector<glm::vec3> points) { positions = std::move(points); }
    void SetWidth(float start, float end) { startWidth = start, endWidth = end; }
    void SetColors(const glm::vec4& start, const glm::vec4& end) { startColor = start, endColor = end; }

private:
    OwnMaterial ownMaterial_;
};

}  // namespace qv
