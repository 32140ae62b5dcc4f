#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "game/frame/singletons.hpp"

namespace qv {

// The main camera's view: pulled back when the bird flies fast, and the whole view tilted to a
// top-down position near Galaxy riddles and in Guard mode.
class CameraViewController : public SceneSingleton<CameraViewController> {
public:
    float diff = 0;  // speed excess that pulls the camera back, 0..20
    double _lastUpTime4Incr = 0;
    bool ChangeBySpeed = true;
    float _TargetView = 0;
    double setTargetTime = 0;
    ObjectRef viewObj;  // the transform tilted for the top-down view
    glm::vec3 startStatePos{0};
    glm::quat startRotate{1, 0, 0, 0};
    glm::vec3 riddleStatePos{0, 0, -100};
    glm::quat riddleRotate{1, 0, 0, 0};
    float progress = 0;  // 0 normal view … 1 top-down view
    bool direct_top = false;
    RoutineHandle task;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void Reset();
    void SetView(float view);
    static bool NeedTopDownView();

private:
    void UpdateDistance();
    void UpdateTopDown();
};

}  // namespace qv
