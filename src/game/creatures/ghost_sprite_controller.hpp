#pragma once
#include <functional>

#include "game/frame/root_sprite_controller.hpp"

namespace qv {

class AttractMove;
class GhostCountDown;
class GhostExplosionController;
class GhostOutShow;

// The root of a blood wisp. Its strength (type 1 to 3) is drawn at each Init from the difficulty
// level; it sets the damage a hit deals the bird, the look, and who survives a wisp-to-wisp crash.
class GhostSpriteController : public RootSpriteController {
public:
    // The difficulty level the strengths are drawn from. The enemy spawn levels replace it; until
    // then it is the distance level, and 10000 in Guard mode.
    static inline std::function<int()> levelSource;
    static int CurrentLevel();
    // Chance of strength 2 or more, and of 3 given 2, at a level.
    static float Type2Chance(int level);
    static float Type3Chance(int level);

    int type = 1;

    void Awake() override;
    void Update() override;
    void Init() override;
    void InitType();
    void CleanRecycle();
    void CleanSelf() override;
    void OnCollisionEnter(const Collision& collision) override;

    int GetType() const { return type; }
    GhostCountDown* GetCountDownLiftCycle() const { return countDown_; }
    GhostExplosionController* explosion() const { return explosion_; }
    AttractMove* mover() const { return mover_; }

private:
    // Crashes are settled after the physics step, so that the other side (the bird taking the
    // hit, the other wisp of a crash) hears of the contact before this wisp is gone.
    void SettleCrash();

    GhostExplosionController* explosion_ = nullptr;
    GhostCountDown* countDown_ = nullptr;
    AttractMove* mover_ = nullptr;
    GhostOutShow* look_ = nullptr;
    bool crashLost_ = false;
    bool crashSilent_ = false;
    float crashLifeGain_ = 0;
};

}  // namespace qv
