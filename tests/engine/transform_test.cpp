#include "engine/core/transform.hpp"

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include "engine/core/engine.hpp"

namespace qv {
namespace {

bool Near(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) > 1 - 1e-6f; }
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-5f)); }

// The world rotation and scale are kept with the world matrix: every change above a transform,
// after it was read, must show in what it reads next.
TEST(TransformTest, WorldRotationAndScaleFollowEveryChangeUpTheChain) {
    Engine engine;
    GameObject* root = engine.CreateObject("root");
    GameObject* mid = engine.CreateObject("mid", &root->transform());
    GameObject* leaf = engine.CreateObject("leaf", &mid->transform());
    Transform& t = leaf->transform();
    const glm::quat quarter = Transform::Euler({0, 0, 90});
    mid->transform().SetLocalRotation(quarter);
    mid->transform().SetLocalScale({2, 2, 2});
    EXPECT_TRUE(Near(t.rotation(), quarter));
    EXPECT_TRUE(Near(t.lossyScale(), {2, 2, 2}));

    root->transform().SetLocalRotation(quarter);
    root->transform().SetLocalScale({1, 3, 1});
    EXPECT_TRUE(Near(t.rotation(), quarter * quarter));
    EXPECT_TRUE(Near(t.lossyScale(), {2, 6, 2}));

    t.SetLocalRotation(Transform::Euler({0, 0, -90}));
    EXPECT_TRUE(Near(t.rotation(), quarter));

    // Moved under the root alone, keeping its world pose.
    const glm::quat before = t.rotation();
    t.SetParent(&root->transform());
    EXPECT_TRUE(Near(t.rotation(), before));
    EXPECT_TRUE(Near(t.lossyScale(), {2, 6, 2}));
    mid->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(Near(t.rotation(), before)) << "no longer under mid";
    t.SetParent(nullptr);
    EXPECT_TRUE(Near(t.rotation(), before));
    EXPECT_TRUE(Near(t.lossyScale(), {2, 6, 2}));
}

}  // namespace
}  // namespace qv
