/*
 * Builds the cloud layer twice and checks that both come out alike and keep within their bounds.
 */
#include <vector>

#include "sky_fixture.hpp"
#include "game/sky/generate_clouds.hpp"

namespace qv::test {

using GenerateCloudsTest = SkyTest;

TEST_F(GenerateCloudsTest, TheLayerIsTheSameOnEveryStartAndStaysInItsSquare) {
    engine.resources().Register("Piece", [](Engine& e) { return e.CreateObject("piece"); });
    auto build = [this] {
        GameObject* o = engine.CreateObject("Layer");
        // Added while inactive, the component gets its prefab name before activation builds the
        // layer, which is complete without a tick.
        o->SetActive(false);
        auto* layer = o->AddComponent<GenerateClouds>();
        layer->cloudPrefab = "Piece";
        o->SetActive(true);
        std::vector<glm::vec3> pieces;
        for (Transform* t : o->transform().children()) {
            // Position and scale alternate in the list, so the loop below steps by two and reads
            // the scale at i + 1.
            pieces.push_back(t->localPosition());
            pieces.push_back(t->localScale());
        }
        EXPECT_EQ(layer->oneSideAmount, 192);
        return pieces;
    };
    const std::vector<glm::vec3> first = build();
    RndUtil(99);  // the game's own random source plays no part
    const std::vector<glm::vec3> second = build();
    // Requires more than ten pieces, so two empty layers cannot pass as equal.
    ASSERT_GT(first.size(), 20u);
    EXPECT_EQ(first, second);
    for (size_t i = 0; i < first.size(); i += 2) {
        EXPECT_LE(std::abs(first[i].x), 128);
        EXPECT_LE(std::abs(first[i].y), 128);
        EXPECT_NEAR(first[i].z, 10, 4);
        EXPECT_GT(first[i + 1].x, 17 * 0.5f * 0.5f);
    }
}

}  // namespace qv::test
