#pragma once

namespace qv {

// Numbers shared across the game. The last block holds values a scene or a test may tune.
struct Constant {
    static constexpr float NormalSpeed = 24.0f;
    static constexpr float DashRotateSpeedY = 7200.0f;  // degrees per second
    static constexpr float RotateSpeed = 2.0f;
    static constexpr float SlowDownRate = 1.0f;
    static constexpr float BoostTime = 0.1f;   // seconds
    static constexpr float DashTime = 0.05f;   // seconds
    static constexpr float DisInteract = 1.8f; // seconds of ignored touch after the bird is enabled
    static constexpr float SwipeIntervalTime = 0.3f;
    static constexpr int ViewItemDestoryDistanceFromPlayer = 150;
    static constexpr float RecycleItemDistance = 150.0f;
    static constexpr int ViewSize = 15;
    static constexpr int SpawnCubeSize = 50;
    static constexpr int SpawnCubeSizeRadius = 2;
    static constexpr int SpawnDistanceFromPlayer = 135;
    static constexpr float AbsortMaxSpeed = 192.0f;
    static constexpr float AbsortMaxRotateSpeed = 8.0f;
    static constexpr float AbsortStartSpeed = 2.0f;
    static constexpr float AbsortStartRotateSpeed = 1.0f;
    static constexpr float SMALL = 1e-6f;
    static constexpr float SMALL2 = 0.001f;
    static constexpr float waveSpeed = 150.0f;
    static constexpr int CrystalBallRate = 50;
    static constexpr float from_edge = 90.0f;
    static constexpr float _circle_size = 250.0f;
    static constexpr float _control_doc_rate = 0.6f;  // knob 150 / circle 250
    static constexpr float alpha_control = 0.05f;

    inline static int maxHealth = 3;
    inline static int maxEnegy = 6;
    inline static int GalaxyFar = 8000;
    inline static float FadableChangeTime = 10.0f;
    inline static int ViewRadius = 50;
    inline static int NearRiddleCubeDis = 20;
    inline static int NearRiddleDis = 1000;
};

}  // namespace qv
