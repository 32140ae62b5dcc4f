#include "content/flight/camera_rig.hpp"

#include "engine/core/engine.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "game/flight/camera_controller.hpp"
#include "game/flight/camera_effet.hpp"
#include "game/flight/camera_view_controller.hpp"
#include "game/frame/game_util.hpp"

namespace qv {

namespace {
// Behind and above the bird (the camera side is -z), looking down at it from 40° off vertical.
constexpr glm::vec3 kViewOffset{0, -14, -18};
constexpr float kViewTilt = -38;  // degrees about x: the view leans forward toward north
constexpr float kTopDownHeight = -40;
constexpr float kFarClipPlane = 40000;
}  // namespace

GameObject* BuildCameraRig(Engine& engine) {
    engine.BeginBuild();
    GameObject* holder = engine.CreateObject("CameraHolder");
    holder->transform().SetPosition(GameUtil::GetPlayerPos());
    auto* body = holder->AddComponent<Rigidbody>();
    body->drag = 0;
    body->angularDrag = 0;
    holder->AddComponent<CameraController>();

    GameObject* view = engine.CreateObject("ViewTilt", &holder->transform());
    view->transform().SetLocalPosition(kViewOffset);
    view->transform().SetLocalEulerAngles({kViewTilt, 0, 0});
    GameObject* shake = engine.CreateObject("CameraShake", &view->transform());

    GameObject* cameraObject = engine.CreateObject("Main Camera", &shake->transform());
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetLocalPosition({0, 0, -5});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->fieldOfView = 60;
    // Far enough for the galaxies that hang 5000 to 8000 behind the flight plane and spread wide;
    // nearer things end in the fog long before.
    camera->farClipPlane = kFarClipPlane;
    auto* viewController = cameraObject->AddComponent<CameraViewController>();
    viewController->viewObj = view;
    // The top-down view (Guard, riddles) close enough that the bird stays at least 64 pixels
    // tall on a 720-pixel screen.
    viewController->riddleStatePos = {0, 0, kTopDownHeight};
    cameraObject->AddComponent<CameraEffet>()->shake = shake;
    engine.EndBuild();
    return holder;
}

}  // namespace qv
