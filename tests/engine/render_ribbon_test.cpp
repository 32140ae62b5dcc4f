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

// A line thinner than the least width at its distance is drawn that wide and as much fainter, so
// it keeps its light; one wider than that is left as it is.
TEST(Ribbon, AThinFarLineIsWidenedToTheLeastWidthAndMadeFainter) {
    const glm::vec3 eye(0, -100, 0);
    const float perDistance = 0.01f;  // 1 unit wide at 100 from the eye
    const std::vector<RibbonPoint> line = {{{0, 0, 0}, 0.25f, {1, 1, 1, 0.8f}}, {{2, 0, 0}, 3, {1, 1, 1, 0.8f}}};
    RibbonBatch batch;
    AppendRibbon(batch, line, eye, false, perDistance);
    ASSERT_EQ(batch.vertices.size(), 4u);
    const glm::vec3 thin = batch.vertices[1].position - batch.vertices[0].position;
    EXPECT_NEAR(glm::length(thin), 1.0f, 1e-4f);
    EXPECT_NEAR(batch.vertices[0].color.a, 0.8f * 0.25f, 1e-5f);
    EXPECT_NEAR(batch.vertices[1].color.a, 0.8f * 0.25f, 1e-5f);
    const glm::vec3 wide = batch.vertices[3].position - batch.vertices[2].position;
    EXPECT_NEAR(glm::length(wide), 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(batch.vertices[2].color.a, 0.8f);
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
