/*
 * Builds the bird's meshes from hand-placed triangles and assembles them into a tree of named
 * parts. FacetMesh collects the triangles of one shape and gives up the finished mesh once; the
 * body, wing and tail functions each fill one. BuildBirdModel keeps the results in statics, so
 * further birds reuse them, and places each part at its joint. Two pivots keep the motions apart:
 * flight code rolls FlyBody while BirdAnimationDriver sets the rotation of Model and of the wings
 * and tail feathers.
 */
#include "content/flight/bird_model.hpp"

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace qv {

namespace {

// Flat-shaded triangles: every triangle gets its own corners so that facets catch the light.
class FacetMesh {
public:
    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color) {
        // The corner order decides which way the normal points. The corners must not lie on one
        // line: the cross product would be zero and normalizing it gives no usable normal.
        const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
        for (const glm::vec3& p : {a, b, c}) {
            // Taken before the position is pushed, so the index is that of the corner about to be
            // added.
            mesh_.indices.push_back(uint32_t(mesh_.positions.size()));
            mesh_.positions.push_back(p);
            mesh_.normals.push_back(n);
            mesh_.colors.push_back(color);
        }
    }
    // A facet of a closed shape around centre, wound to face away from it.
    void Outward(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 centre, glm::vec4 color) {
        // A negative dot product means the normal points toward the centre, and swapping two
        // corners turns it round. The body's first facet (nose, back, right) gives about -0.12, so
        // it is stored as nose, right, back. Callers can therefore list corners in either order,
        // as long as centre lies inside the shape.
        if (glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - centre) < 0) std::swap(b, c);
        Triangle(a, b, c, color);
    }
    // Both faces, for thin parts seen from either side.
    void TwoSided(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color) {
        Triangle(a, b, c, color);
        // The reversed order gives the opposite normal, so each side is lit for the way it faces.
        Triangle(a, c, b, color);
    }
    // Moves the triangles out, so call it last and once for each FacetMesh.
    std::shared_ptr<Mesh> Take() { return std::make_shared<Mesh>(std::move(mesh_)); }

private:
    Mesh mesh_;
};

constexpr float kModelScale = 1.6f;

const glm::vec4 kCrimson{0.86f, 0.25f, 0.18f, 1};
const glm::vec4 kGold{0.98f, 0.72f, 0.25f, 1};
const glm::vec4 kEmber{0.99f, 0.52f, 0.20f, 1};
const glm::vec4 kPale{1.0f, 0.88f, 0.64f, 1};

std::shared_ptr<Mesh> BodyMesh() {
    FacetMesh m;
    // A double pyramid stretched along y: nose, tail, two flanks, back (-z) and belly (+z).
    const glm::vec3 nose{0, 1.25f, 0.05f}, tail{0, -0.95f, 0}, right{0.34f, 0.1f, 0}, left{-0.34f, 0.1f, 0};
    const glm::vec3 back{0, 0.05f, -0.32f}, belly{0, 0.0f, 0.26f};
    const glm::vec3 centre{0, 0.1f, 0};
    m.Outward(nose, back, right, centre, kCrimson);
    m.Outward(nose, left, back, centre, kCrimson);
    m.Outward(tail, right, back, centre, kCrimson);
    m.Outward(tail, back, left, centre, kCrimson);
    m.Outward(nose, right, belly, centre, kPale);
    m.Outward(nose, belly, left, centre, kPale);
    m.Outward(tail, belly, right, centre, kPale);
    m.Outward(tail, left, belly, centre, kPale);
    // A crest over the head and a beak.
    const glm::vec3 crestBase{0, 0.8f, -0.22f}, crestTip{0, 0.45f, -0.62f}, crestSide{0.08f, 0.6f, -0.2f};
    m.TwoSided(crestBase, crestTip, crestSide, kGold);
    m.TwoSided(crestBase, crestSide * glm::vec3(-1, 1, 1), crestTip, kGold);
    // Three sides without a base: the open end, near y 1.2, starts just behind the nose at 1.25.
    const glm::vec3 beakTip{0, 1.55f, 0.08f};
    const glm::vec3 beakCentre{0, 1.3f, 0};
    m.Outward(beakTip, glm::vec3(0.08f, 1.2f, 0.02f), glm::vec3(0, 1.22f, -0.08f), beakCentre, kGold);
    m.Outward(beakTip, glm::vec3(0, 1.22f, -0.08f), glm::vec3(-0.08f, 1.2f, 0.02f), beakCentre, kGold);
    m.Outward(beakTip, glm::vec3(-0.08f, 1.2f, 0.02f), glm::vec3(0.08f, 1.2f, 0.02f), beakCentre, kGold);
    return m.Take();
}

// A wing that reaches along +x from its hinge; the left wing is its mirror.
std::shared_ptr<Mesh> WingMesh(float side) {
    FacetMesh m;
    // Mirroring x also reverses the winding of each triangle. The wing can ignore that because its
    // facets are all two-sided; a one-sided facet would face the wrong way on the left.
    auto p = [side](float x, float y, float z) { return glm::vec3(side * x, y, z); };
    // The root lies at x 0, so the object's origin is the hinge and a plain local rotation swings
    // the wing about the shoulder.
    const glm::vec3 rootFront = p(0, 0.35f, 0), rootBack = p(0, -0.35f, 0);
    const glm::vec3 elbow = p(1.1f, 0.15f, -0.06f), elbowBack = p(1.0f, -0.55f, 0);
    const glm::vec3 tip = p(2.3f, -0.45f, 0.02f);
    m.TwoSided(rootFront, elbow, rootBack, kCrimson);
    m.TwoSided(rootBack, elbow, elbowBack, kEmber);
    m.TwoSided(elbow, tip, elbowBack, kGold);
    return m.Take();
}

std::shared_ptr<Mesh> TailMesh(float side) {
    FacetMesh m;
    auto p = [side](float x, float y, float z) { return glm::vec3(side * x, y, z); };
    // The feather starts at the origin for the same reason as the wing root: the driver spreads it
    // by rotating the part about z.
    m.TwoSided(p(0, 0, 0), p(0.32f, -0.95f, 0.02f), p(0.08f, -0.85f, -0.02f), kGold);
    return m.Take();
}

std::shared_ptr<Material> BirdMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>("Lit");
        m->SetColor("_RimColor", {1.0f, 0.78f, 0.45f, 1});
        m->SetColor("_EmissionColor", {0.22f, 0.09f, 0.04f, 1});  // a mythical bird glows faintly
        m->SetFloat("_RimRange", 2.5f);
        return m;
    }();
    return material;
}

GameObject* Part(Engine& engine, const char* name, Transform& parent, glm::vec3 at, std::shared_ptr<Mesh> mesh) {
    GameObject* part = engine.CreateObject(name, &parent);
    part->transform().SetLocalPosition(at);
    part->AddComponent<MeshRenderer>(std::move(mesh), BirdMaterial());
    return part;
}

}  // namespace

GameObject* BuildBirdModel(Engine& engine, GameObject& bird) {
    // Shared by every bird: the meshes never change.
    static const std::shared_ptr<Mesh> body = BodyMesh();
    static const std::shared_ptr<Mesh> rightWing = WingMesh(1), leftWing = WingMesh(-1);
    static const std::shared_ptr<Mesh> rightTail = TailMesh(1), leftTail = TailMesh(-1);

    GameObject* flyBody = engine.CreateObject("FlyBody", &bird.transform());
    GameObject* model = engine.CreateObject("Model", &flyBody->transform());
    // The scale also applies to the joint offsets below: a shoulder at x 0.28 ends up 0.45 from
    // the middle, and a wing tip at (0.28 + 2.3) * 1.6, about 4.1.
    model->transform().SetLocalScale(glm::vec3(kModelScale));
    Part(engine, "Body", model->transform(), {0, 0, 0}, body);
    // BirdAnimationDriver looks these parts up by name, so a renamed part would stop moving.
    Part(engine, "IK2_Right", model->transform(), {0.28f, 0.2f, -0.05f}, rightWing);
    Part(engine, "IK2_Left", model->transform(), {-0.28f, 0.2f, -0.05f}, leftWing);
    Part(engine, "Tail_Right", model->transform(), {0.04f, -0.85f, 0}, rightTail);
    Part(engine, "Tail_Left", model->transform(), {-0.04f, -0.85f, 0}, leftTail);
    return flyBody;
}

}  // namespace qv
