/*
 * Assembles the complete player object: physics body, model, flight components and a ring of
 * trigger sensors. The model comes first because the health display, the glows and the animator
 * all attach to the part it returns. Components are then wired by hand: one animator serves both
 * AnimationController and BirdAnimationDriver, and one wind receiver serves both the state context
 * and the move controller. Each sensor is a child with its own kinematic body, which keeps its
 * contacts apart from those of the hull.
 */
#include "content/flight/bird_template.hpp"

#include "content/creatures/creature_content.hpp"
#include "content/flight/bird_animation_driver.hpp"
#include "content/flight/bird_glows.hpp"
#include "content/flight/bird_model.hpp"
#include "content/physics_layers.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_builders.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/ui/body_health_show.hpp"
#include "game/flight/animation_controller.hpp"
#include "game/flight/move_controller.hpp"
#include "game/flight/move_state_context.hpp"
#include "game/flight/out_force_receiver.hpp"
#include "game/flight/player_collidar.hpp"
#include "game/flight/player_controller.hpp"
#include "game/flight/ray_cast_hit_control.hpp"
#include "game/flight/shadow_touch_control.hpp"
#include "game/flight/shock_receiver.hpp"
#include "game/flight/sprite_act_manager.hpp"
#include "game/frame/tag_constant.hpp"

namespace qv {

namespace {

constexpr float kDangerDistance = 10;  // the danger sphere's radius

// A sensor carries a kinematic body of its own, so its contacts reach only its own object: without
// one they would also reach the bird's contact handler, and a wisp 10 units away would hurt it.
void OwnBody(GameObject& sensor) { sensor.AddComponent<Rigidbody>()->isKinematic = true; }

// An empty tag leaves the object's tag untouched. The sensor is returned so that the caller can
// move it to another layer.
GameObject* Sensor(Engine& engine, GameObject& bird, const char* name, std::string_view tag, float radius) {
    GameObject* sensor = engine.CreateObject(name, &bird.transform());
    if (!tag.empty()) sensor->SetTag(std::string(tag));
    OwnBody(*sensor);
    auto* sphere = sensor->AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = radius;
    return sensor;
}

// A tall volume over the bird that finds crystals and marks the nearest one's height.
void BuildCrystalShadow(Engine& engine, GameObject& bird) {
    GameObject* volume = engine.CreateObject("CrystalShadow", &bird.transform());
    OwnBody(*volume);
    auto* box = volume->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = {6, 6, 400};
    // Half the depth of 400, so the box starts at the bird and reaches to z 400 on its belly side.
    // It is 3 wide to each side: a crystal at x 2, z 150 is inside, one at x 4 is not.
    box->center = {0, 0, 200};
    GameObject* mark = engine.CreateObject("ShadowBody", &volume->transform());
    static const std::shared_ptr<Mesh> ring = std::make_shared<Mesh>(MeshBuilders::Ring(0.9f, 1.3f, 32));
    static const std::shared_ptr<Material> glow = [] {
        auto m = std::make_shared<Material>("Glow", RenderQueue::Additive);
        m->SetColor({0.7f, 0.9f, 1.0f, 1});
        m->SetFloat("_Alpha", 0.6f);
        return m;
    }();
    mark->AddComponent<MeshRenderer>(ring, glow);
    volume->AddComponent<ShadowTouchControl>()->ShadowBody = mark;
}

}  // namespace

GameObject* BuildBird(Engine& engine) {
    engine.BeginBuild();
    GameObject* bird = engine.CreateObject("Player");
    bird->SetTag(std::string(TagConstant::Player));

    auto* body = bird->AddComponent<Rigidbody>();
    body->drag = 1;
    body->angularDrag = 0.05f;
    auto* hull = bird->AddComponent<BoxCollider>();
    hull->size = {2.4f, 4.0f, 1.2f};  // the body without the wings

    GameObject* flyBody = BuildBirdModel(engine, *bird);
    flyBody->AddComponent<BodyHealthShow>();
    AddBirdGlows(engine, *flyBody);
    auto* animator = flyBody->AddComponent<Animator>();

    auto* receiver = bird->AddComponent<OutForceReceiver>();
    // Created without a parent, so the point does not inherit the bird's own movement and turning.
    receiver->target = engine.CreateObject("WindLeadPoint");
    auto* animation = bird->AddComponent<AnimationController>();
    animation->anim = animator;
    animation->isPlayer = true;
    auto* context = bird->AddComponent<MoveStateContext>();
    // Context and controller must share this one receiver, or they would work from different wind
    // states.
    context->_outForceReceiver = receiver;
    auto* controller = bird->AddComponent<MoveController>();
    controller->moveStateContext = context;
    controller->_outForceReceiver = receiver;
    bird->AddComponent<SpriteActManager>();
    bird->AddComponent<PlayerCollidar>();
    bird->AddComponent<PlayerController>();
    bird->AddComponent<ShockReceiver>();
    // The driver reads its flags from this animator and finds the model's parts by name below the
    // bird, so it depends on the tree BuildBirdModel made.
    bird->AddComponent<BirdAnimationDriver>()->animator = animator;

    // A radius of 2.5 just encloses the hull, whose corners lie sqrt(1.2² + 2² + 0.6²), about
    // 2.41, from its middle. Enlarging the hull calls for a larger radius here.
    Sensor(engine, *bird, "PlayerGoodTouch", TagConstant::PlayerGoodTouch, 2.5f);
    Sensor(engine, *bird, "AmbDetector", TagConstant::AmbDetector, 1.0f)->SetLayer(PhysicsLayers::ambience);
    Sensor(engine, *bird, "DangerDector", {}, kDangerDistance);
    // On the layer that RayCastHitControl names for touches; on another layer a tap meant for the
    // bird could miss this sphere.
    Sensor(engine, *bird, "PlayerTouchArea", {}, 3.0f)->SetLayer(RayCastHitControl::kTouchLayer);
    BuildCrystalShadow(engine, *bird);
    AddBirdDefence(*bird);
    engine.EndBuild();
    return bird;
}

}  // namespace qv
