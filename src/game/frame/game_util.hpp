#pragma once
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/handle.hpp"

namespace qv {

class Camera;
class GameObject;

// The well-known scene objects, the distance flown and the carry-over of the bird between scenes.
// World axes: x sideways, y north (the direction of flight), z height.
class GameUtil {
public:
    // The active object named "Player"; a replaced or deactivated bird is noticed at once.
    static GameObject* GetPlayer();
    static GameObject* GetGuardTarget();
    // Cached until destroyed (or forgotten by the scene reset).
    static GameObject* GetHolder();
    static GameObject* GetCameraHolder();
    static GameObject* GetZenTargetObj();
    static GameObject* GetZenWorldGen();
    // The main camera, cached until destroyed or forgotten.
    static Camera* GetCamera();

    // The bird's world position, the origin when there is no bird.
    static glm::vec3 GetPlayerPos();
    // The bird's up axis, which is its flight direction; north when there is no bird.
    static glm::vec3 GetPlayerDirect();
    // Distance flown north since the last scene reset; 0 before any bird was found.
    static float GetDistance();
    static int GetDistanceInt();
    // One difficulty level per 200 units flown.
    static int GetDistanceLevel();
    static int GetDisFromOri();
    static glm::vec2 GetStartPos() { return startPos; }
    static glm::vec2 GetUp() { return _UP; }

    // The bird's carry-over between scenes.
    static void TagStart();
    static void ToStartPot();
    // Drops every cached object (the first step of the scene reset).
    static void ForgetCached();

    static void ActiveOnce(GameObject* obj);
    // The signed angle from north to the camera holder's up axis; 0 without a camera holder.
    static float GetFeedAngle();
    // Input relative to the screen turned into a world direction (z = 0).
    static glm::vec3 CameraAngleFeed(const glm::vec2& dir);

    // The idle target of moving creatures: "FarAway" at the largest float north, made on first use.
    static GameObject* GetFarAway();

    static inline glm::vec2 startPos{0.0f};
    static inline glm::vec3 absStart{0.0f};
    static inline int frameCnt = 0;
    static constexpr glm::vec2 _UP{0.0f, 1.0f};
};

}  // namespace qv
