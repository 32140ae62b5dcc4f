#include "engine/render/ribbon_builder.hpp"

#include <vector>

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Ribbon, FacesTheEyeWithTheWidthAskedForAndJoinsRibbonsInOneBatch) {
    const glm::vec3 eye(0, -10, 0);
    const std::vector<RibbonPoint> line = {{{0, 0, 0}, 1, glm::vec4(1)}, {{2, 0, 0}, 0.5f, glm::vec4(1)}, {{4, 0, 1}, 0.2f, glm::vec4(0)}};
    RibbonBatch batch;
    AppendRibbon(batch, line, eye);
    ASSERT_EQ(batch.vertices.size(), 6u);
    ASSERT_EQ(batch.indices.size(), 12u);
    for (size_t i = 0; i < line.size(); ++i) {
        const glm::vec3 across = batch.vertices[2 * i + 1].position - batch.vertices[2 * i].position;
        EXPECT_NEAR(glm::length(across), line[i].width, 1e-5f);
        // Across the strip is square to the line of sight, so the eye sees its full width.
        EXPECT_NEAR(glm::dot(across, glm::normalize(eye - line[i].position)), 0.0f, 1e-5f);
    }
    AppendRibbon(batch, line, eye);
    EXPECT_EQ(batch.indices.back(), 11u);  // the second strip's indices start after the first's vertices
    AppendRibbon(batch, std::vector<RibbonPoint>(line.begin(), line.begin() + 1), eye);
    EXPECT_EQ(batch.vertices.size(), 12u);  // one point is no strip
}

TEST(Ribbon, AClosedStripTurnsSmoothlyThroughItsSeam) {
    std::vector<RibbonPoint> square;
    for (glm::vec3 p : {glm::vec3(1, 0, 1), glm::vec3(-1, 0, 1), glm::vec3(-1, 0, -1), glm::vec3(1, 0, -1), glm::vec3(1, 0, 1)})
        square.push_back({p, 0.2f, glm::vec4(1)});
    RibbonBatch batch;
    AppendRibbon(batch, square, {0, -10, 0}, true);
    const size_t last = batch.vertices.size() - 2;
    EXPECT_NEAR(glm::length(batch.vertices[0].position - batch.vertices[last].position), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(batch.vertices[1].position - batch.vertices[last + 1].position), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace qv
