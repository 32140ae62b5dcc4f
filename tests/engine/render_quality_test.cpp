/*
 * Checks how render settings and the context become a RenderQuality, how strongly a material
 * glows, and which screen tiles the glow pass has to cover. The quality tests are tables: each row
 * fills a RenderSettings, passes it through QualityFor and compares the result. The tile tests
 * place spheres before a fixed camera, so their expected areas can be worked out by hand from the
 * projection.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/glow_tiles.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_settings.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace qv {
namespace {

TEST(RenderQuality, SamplesAndGlowByContextAndSettings) {
    struct Case {
        const char* what;
        int asked, maxSamples;
        bool software, still, saving;
        int samples;
        bool glow;
        int divisor, passes;
    };
    // No row sets playLook, so these are the results before play has been measured. Samples are
    // the smaller of asked and allowed: 8 asked with 2 allowed gives 2. Saving halves the glow's
    // resolution, divisor 8 to 16, and drops one of its two blur passes.
    const Case cases[] = {
        {"as asked", 4, 8, false, false, false, 4, true, 8, 2},
        {"within the context", 8, 2, false, false, false, 2, true, 8, 2},
        {"none asked", 1, 8, false, false, false, 1, true, 8, 2},
        {"software play", 4, 8, true, false, false, 1, false, 8, 2},
        {"software still frame", 4, 8, true, true, false, 4, true, 8, 2},
        {"performance saving steps down", 4, 8, false, false, true, 1, true, 16, 1},
        {"saving wins over a still frame", 4, 8, true, true, true, 1, true, 16, 1},
    };
    for (const Case& c : cases) {
        RenderSettings s;
        s.multisamples = c.asked;
        s.stillFrame = c.still;
        s.performanceSaving = c.saving;
        s.glow = {true, 1, 8, 2};
        const RenderQuality q = QualityFor(s, {c.maxSamples, c.software});
        EXPECT_EQ(q.samples, c.samples) << c.what;
        EXPECT_EQ(q.glow, c.glow) << c.what;
        EXPECT_EQ(q.glowDivisor, c.divisor) << c.what;
        EXPECT_EQ(q.blurPasses, c.passes) << c.what;
    }
    RenderSettings off;
    EXPECT_FALSE(QualityFor(off, {4, false}).glow) << "no glow unless content asks";

    // What play was measured to afford, on any context; a still frame has it all. Performance
    // saving draws the scene coarse where pixels are what a frame costs, a software rasteriser.
    struct Measured {
        PlayLook look;
        bool software, still, saving;
        int samples;
        bool glow;
        float scale;
    };
    // Read from the default settings, so the table still holds when the two scales are tuned.
    const float coarse = RenderSettings{}.coarseScale;
    const float coarser = RenderSettings{}.coarserScale;
    // A measured look overrides the caution shown to software: Full there keeps 4 samples and the
    // glow, unlike the unmeasured software play above. A still frame ignores the look. Saving on
    // software lowers the scale to coarse, but leaves a look that is already coarser as it is.
    const Measured measured[] = {
        {PlayLook::Full, true, false, false, 4, true, 1},    {PlayLook::Glow, true, false, false, 1, true, 1},
        {PlayLook::Plain, true, false, false, 1, false, 1},  {PlayLook::Plain, false, false, false, 1, false, 1},
        {PlayLook::Glow, false, false, false, 1, true, 1},   {PlayLook::Plain, true, true, false, 4, true, 1},
        {PlayLook::Coarse, false, false, false, 1, false, coarse}, {PlayLook::Coarse, true, true, false, 4, true, 1},
        {PlayLook::Coarser, true, false, false, 1, false, coarser}, {PlayLook::Coarser, true, false, true, 1, false, coarser},
        {PlayLook::Coarser, false, true, false, 4, true, 1},
        {PlayLook::Glow, true, false, true, 1, true, coarse}, {PlayLook::Full, false, false, true, 1, true, 1},
        {PlayLook::Full, true, true, true, 1, true, 1},
    };
    for (const Measured& m : measured) {
        RenderSettings s;
        s.glow = {true, 1, 8, 2};
        s.playLook = m.look;
        s.stillFrame = m.still;
        s.performanceSaving = m.saving;
        const RenderQuality q = QualityFor(s, {8, m.software});
        const std::string what = std::to_string(int(m.look)) + (m.software ? " software" : "") +
                                 (m.still ? " still" : "") + (m.saving ? " saving" : "");
        EXPECT_EQ(q.samples, m.samples) << what;
        EXPECT_EQ(q.glow, m.glow) << what;
        EXPECT_EQ(q.sceneScale, m.scale) << what;
    }
}

TEST(RenderQuality, GlowWeightByMaterial) {
    Material additive("Particle", RenderQueue::Additive);
    Material halo("Glow", RenderQueue::Transparent);
    Material plain("Lit");
    Material emissive("Lit");
    emissive.SetColor("_EmissionColor", {0.5f, 0, 0, 1});
    Material tuned("Lit");
    tuned.SetFloat("_Bloom", 0.25f);
    EXPECT_EQ(additive.GlowWeight(), 1);
    EXPECT_EQ(halo.GlowWeight(), 1) << "a blended glow glows too";
    EXPECT_EQ(plain.GlowWeight(), 0);
    // Some emission is enough for the full weight: a red of 0.5 gives 1, not 0.5.
    EXPECT_EQ(emissive.GlowWeight(), 1);
    EXPECT_EQ(tuned.GlowWeight(), 0.25f);
}

// A camera at the origin looking down -z onto a 1280 x 720 screen.
struct TileFixture {
    GlowTiles tiles;
    TileFixture(float reach) {
        const glm::mat4 projection = glm::perspective(glm::radians(60.0f), 1280.0f / 720.0f, 0.3f, 100.0f);
        // projection[1][1] is 1 / tan(30 degrees), about 1.73; times half the height, 360, it
        // gives about 623 pixels for one unit at distance 1.
        tiles.Begin(1280, 720, projection, projection[1][1] * 360.0f, reach);
    }
    long Area() {
        long a = 0;
        // Each rectangle holds its left and top edge in x and y, its right and bottom edge in z
        // and w, in pixels.
        for (const glm::ivec4& r : tiles.Rects()) a += long(r.z - r.x) * long(r.w - r.y);
        return a;
    }
};

TEST(GlowTiles, MarksOnlyWhereTheGlowReaches) {
    TileFixture none(0);
    EXPECT_TRUE(none.tiles.empty());
    EXPECT_TRUE(none.tiles.Rects().empty());

    TileFixture small(0);
    small.tiles.AddSphere({0, 0, -10}, 0.1f);  // a few pixels at the screen's centre
    // With tiles of 64 pixels, the centre x of 640 is the border between two columns, while y of
    // 360 lies inside the row from 320 to 384. The sphere's radius of about 6 pixels therefore
    // touches two tiles and not four.
    EXPECT_EQ(small.Area(), 2L * 64 * 64) << "the two tiles either side of the centre";

    TileFixture wide(200);
    wide.tiles.AddSphere({0, 0, -10}, 0.1f);
    EXPECT_GT(wide.Area(), small.Area()) << "the blur's reach widens it";

    TileFixture behind(0);
    behind.tiles.AddSphere({0, 0, 10}, 1);
    EXPECT_TRUE(behind.tiles.empty()) << "wholly behind the camera";
    behind.tiles.AddSphere({0, 0, -0.2f}, 1);
    // The camera is 0.2 from the centre of a sphere of radius 1, so it has no outline on the
    // screen to measure. 720 is not a multiple of 64, so the exact area also shows that the bottom
    // row is cut off at the screen's edge.
    EXPECT_EQ(behind.Area(), 1280L * 720) << "round the camera: everywhere";

    TileFixture off(0);
    // 100 to the side at distance 10 is about 6235 pixels from the centre, far past the edge at
    // 640.
    EXPECT_FALSE(off.tiles.AddSphere({100, 0, -10}, 1));
    EXPECT_TRUE(off.tiles.empty()) << "off the screen";

    // 0.1 at 10 is about 6 pixels in radius: a source at 4 is kept, one at 8 is a speck.
    TileFixture specks(0);
    EXPECT_TRUE(specks.tiles.AddSphere({0, 0, -10}, 0.1f, 4));
    EXPECT_FALSE(specks.tiles.AddSphere({0.5f, 0.5f, -10}, 0.1f, 8));
    EXPECT_EQ(specks.Area(), 2L * 64 * 64) << "the speck marked nothing";
}

// Only what stands on the tiles under the glowing things is drawn to hide their glow.
TEST(GlowTiles, TellsWhatStandsWhereTheGlowIs) {
    TileFixture glow(200);
    EXPECT_FALSE(glow.tiles.Touches({0, 0, -10}, 1)) << "no glow yet";
    glow.tiles.AddSphere({0, 0, -10}, 0.1f);  // on the two tiles either side of the centre
    EXPECT_TRUE(glow.tiles.Touches({0, 0, -5}, 0.5f)) << "in front of it";
    // 0.9 at distance 10 is 56 pixels right of the centre: x is about 696, still in the column
    // from 640 to 704.
    EXPECT_TRUE(glow.tiles.Touches({0.9f, 0, -10}, 0.1f)) << "on its tile, clear of the glowing thing itself";
    // 3 at distance 10 is 187 pixels from the centre, inside the reach of 200. Touches must
    // therefore go by the tiles under the glowing thing, not by the wider area marked for the
    // blur.
    EXPECT_FALSE(glow.tiles.Touches({3, 0, -10}, 0.1f)) << "two tiles away, within the halo's reach only";
    EXPECT_FALSE(glow.tiles.Touches({0, 0, 10}, 1)) << "behind the camera";
    EXPECT_TRUE(glow.tiles.Touches({0, 0, -0.2f}, 1)) << "round the camera";
}

}  // namespace
}  // namespace qv
