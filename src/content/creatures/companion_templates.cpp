/*
 * Builds the companion birds and the points of their follow chains, and registers a builder for
 * each under its prefab path. A companion is a root with a rigid body and a trigger sphere, under
 * which hang the drawn model and separate child objects for touch, gems and nearness. One kind
 * index runs through it all, choosing the path, the body's material and the root's tag.
 */
#include "content/creatures/companion_templates.hpp"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include <glm/gtc/constants.hpp>

#include "content/templates/collider_parts.hpp"
#include "content/creatures/creature_parts.hpp"
#include "content/creatures/friend_looks.hpp"
#include "content/physics_layers.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/creatures/follow_chain.hpp"
#include "game/creatures/near_hide_module.hpp"
#include "game/creatures/small_bird_controller.hpp"
#include "game/creatures/small_bird_parts.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

namespace {

// The position in this array is the kind, which also indexes looks.companions, so reordering the
// entries gives the birds other colours and moves the special tag of kind 0.
constexpr std::array<std::string_view, 6> kKinds{PrefabPath::smallBird0, PrefabPath::smallBird1, PrefabPath::smallBird2,
                                                 PrefabPath::smallBird3, PrefabPath::smallBird4, PrefabPath::smallBird5};
constexpr float kGemSight = 30;

// A wing's beat: it swings about the body's long axis, each bird at its own pace.
class WingBeat : public Component {
public:
    float side = 1;
    float amplitude = 35;  // degrees
    float frequency = 2.2f;

    // The object's index spreads the beats so that a flock does not flap in step: index 20 gives 3
    // * 0.37 = 1.11 radians, and the largest phase, 16 * 0.37 = 5.92, stays just under a full
    // turn.
    void Awake() override { phase_ = float(gameObject().id().index % 17) * 0.37f; }
    void Update() override {
        const float t = float(Time::Get().time);
        // Worked out afresh from the game time rather than added up, so the angle cannot drift and
        // stays within the amplitude, 35 degrees either way at 2.2 beats a second by default.
        const float a = amplitude * std::sin(t * frequency * glm::two_pi<float>() + phase_);
        transform().SetLocalEulerAngles({0, side * a, 0});
    }

private:
    float phase_ = 0;
};

// A small faceted bird in its kind colour, flying along +y, with two beating white wings.
void BuildModel(Engine& engine, GameObject& root, size_t kind) {
    const FriendLooks& looks = FriendLook();
    GameObject* model = engine.CreateObject("Model", &root.transform());
    MeshPart(engine, model->transform(), "Body", looks.body, looks.companions[kind], {1.1f, 2.6f, 0.8f});
    for (float side : {-1.0f, 1.0f}) {
        // The hinge stays at the model's origin and the wing sits 0.9 to its side, so turning the
        // hinge swings the wing around the body instead of spinning it about its own middle.
        GameObject* hinge = engine.CreateObject(side < 0 ? "WingLeft" : "WingRight", &model->transform());
        hinge->AddComponent<WingBeat>()->side = side;
        GameObject* wing = MeshPart(engine, hinge->transform(), "Wing", looks.wing, looks.companionWing, {1.8f, 1, 1});
        wing->transform().SetLocalPosition({side * 0.9f, 0, 0});
    }
}

// The kind must be below the size of kKinds, as it is used as an index without a check.
GameObject* BuildCompanion(Engine& engine, size_t kind) {
    GameObject* root = engine.CreateObject(std::string(kKinds[kind]));
    root->SetTag(std::string(kind == 0 ? TagConstant::SmallBird0 : TagConstant::SmallBird));
    auto* body = root->AddComponent<Rigidbody>();
    body->drag = 0;
    body->angularDrag = 0.05f;
    TriggerSphere(*root, 1.5f);
    BuildModel(engine, *root, kind);
    // Its touch lights pylons and takes gems; a wisp it meets sets off its pop.
    GameObject* touch = engine.CreateObject("Touch", &root->transform());
    // Each kind's touch carries this tag, even where the root is tagged SmallBird, so a check for
    // it on the touch object holds for all six.
    touch->SetTag(std::string(TagConstant::SmallBird0));
    TriggerSphere(*touch, 2);
    touch->AddComponent<SmallBirdPopController>();
    GameObject* gems = SensorPart(engine, *root, "GemSense", kGemSight);
    gems->AddComponent<CrystalDetector>();
    // This sphere is far wider than the others, 30 against 3 for the next largest, and sits on a
    // layer that nothing else built here is given.
    gems->SetLayer(PhysicsLayers::friendSense);
    SensorPart(engine, *root, "Near", 3)->AddComponent<NearHideModule>();
    // The controllers come after the children, so a part they look up as they are added already
    // exists.
    root->AddComponent<SmallBirdEnegyCastController>();
    root->AddComponent<SmallBirdController>();
    return root;
}

GameObject* BuildChainPoint(Engine& engine) {
    GameObject* root = engine.CreateObject(std::string(PrefabPath::followChain));
    root->AddComponent<FollowChain>();
    return root;
}

}  // namespace

void RegisterCompanionTemplates(Resources& resources) {
    for (size_t kind = 0; kind < kKinds.size(); ++kind) {
        // The kind is captured by value because the builder outlives the loop; a reference would
        // dangle.
        resources.Register(std::string(kKinds[kind]), [kind](Engine& engine) { return BuildCompanion(engine, kind); });
    }
    resources.Register(std::string(PrefabPath::followChain), BuildChainPoint);
}

}  // namespace qv
