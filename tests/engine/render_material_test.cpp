#include "engine/render/material.hpp"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.hpp"

namespace qv {
namespace {

TEST(Material, StartsWithItsShadersPropertiesAndSetsThemByName) {
    Material glow("Glow", RenderQueue::Additive);
    EXPECT_TRUE(glow.HasProperty("_GlowRange"));
    EXPECT_TRUE(glow.HasProperty("_TintColor"));
    EXPECT_FALSE(glow.HasProperty("_Dense"));  // a cloud property the glow shader does not read
    EXPECT_FLOAT_EQ(glow.GetFloat("_Strength"), 1.0f);

    glow.SetFloat("_GlowRange", 0.5f);
    glow.SetColor("_TintColor", {1, 0, 0, 0.5f});
    EXPECT_FLOAT_EQ(glow.GetFloat("_GlowRange"), 0.5f);
    EXPECT_EQ(glow.GetColor("_TintColor"), glm::vec4(1, 0, 0, 0.5f));

    Material lit("Lit");
    EXPECT_TRUE(lit.HasProperty("_Dense"));
    EXPECT_TRUE(lit.HasProperty("_BackColor"));
    EXPECT_EQ(lit.color(), glm::vec4(1));
    lit.SetColor({0.2f, 0.4f, 0.6f, 1});
    EXPECT_EQ(lit.GetColor("_Color"), glm::vec4(0.2f, 0.4f, 0.6f, 1));
    // A property no shader declares is still kept, and unknown names read as zero.
    lit.SetFloat("_Custom", 3);
    EXPECT_TRUE(lit.HasProperty("_Custom"));
    EXPECT_EQ(lit.GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(lit.GetColor("_Missing"), glm::vec4(0));
}

TEST(Material, AnUnknownShaderFallsBackToUnlit) {
    Material m("NoSuchShader");
    EXPECT_EQ(m.shader(), "Unlit");
    EXPECT_TRUE(m.HasProperty("_Color"));
}

TEST(Material, ARenderersOwnMaterialIsACopyThatLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>("Lit");
    MeshRenderer a, b;
    a.sharedMaterial = shared;
    b.sharedMaterial = shared;
    a.material().SetFloat("_Alpha", 0.3f);
    EXPECT_NE(a.sharedMaterial, shared);
    EXPECT_NE(a.sharedMaterial->id(), shared->id());
    EXPECT_FLOAT_EQ(shared->GetFloat("_Alpha"), 1.0f);
    EXPECT_EQ(b.sharedMaterial, shared);
    // Asking again gives the same private copy.
    Material* own = &a.material();
    EXPECT_EQ(own, &a.material());
    // Handing the renderer another shared material makes the next private copy from that one.
    auto other = std::make_shared<Material>("Unlit");
    a.sharedMaterial = other;
    EXPECT_EQ(a.material().shader(), "Unlit");
    EXPECT_NE(a.sharedMaterial, other);
    // That copy is the same object as before, now with the other's settings: switching looks
    // back and forth makes no new material each time.
    EXPECT_EQ(&a.material(), own);
    EXPECT_EQ(a.material().id(), own->id());
    a.sharedMaterial = shared;
    EXPECT_FLOAT_EQ(a.material().GetFloat("_Alpha"), 1.0f);
    EXPECT_EQ(a.material().shader(), shared->shader());
    EXPECT_EQ(&a.material(), own);
    // Unless another renderer draws with the old copy: that one keeps its look.
    a.material().SetFloat("_Alpha", 0.5f);
    b.sharedMaterial = a.sharedMaterial;
    a.sharedMaterial = other;
    EXPECT_EQ(a.material().shader(), "Unlit");
    EXPECT_NE(&a.material(), own);
    EXPECT_FLOAT_EQ(b.sharedMaterial->GetFloat("_Alpha"), 0.5f);
    EXPECT_EQ(b.sharedMaterial->shader(), shared->shader());
}

}  // namespace
}  // namespace qv
