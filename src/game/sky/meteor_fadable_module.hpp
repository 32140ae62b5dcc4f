#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/routine.hpp"
#include "game/sky/fadable_module.hpp"

namespace qv {

// A meteor shower: ten seconds after it fades in it fires a meteor every three seconds, all of
// one shower along one direction, far round the bird; fading out stops the firing.
class MeteorFadableModule : public FadableModule {
public:
    std::vector<RoutineHandle> tasks = [] {
        // A shower holds its first shot and its repeats: room for them before the first one.
        std::vector<RoutineHandle> room;
        room.reserve(4);
        return room;
    }();
    glm::vec3 direct{0, 1, 0};
    float depth = 100;
    static inline float rate = 1;

    static constexpr double firstAfter = 10;  // seconds
    static constexpr double period = 3;       // seconds, times rate
    static constexpr float spread = 2000;     // how far round the bird a meteor may start

    void FadeOut(bool initDo) override;
    void OnDestroy() override { StopTasks(); }
    // One meteor from the pool, fired along the shower's direction.
    void FireOne();

protected:
    void FadeInStep(bool initDo) override;

private:
    void StopTasks();
};

}  // namespace qv
