/*
 * Times the meteors of a shower. Fading in picks one direction and starts a delay, whose callback
 * fires the first meteor and queues the repeats. Both handles are kept in tasks, so fading out or
 * being destroyed can stop whichever is still waiting.
 */
#include "game/sky/meteor_fadable_module.hpp"

#include "game/frame/async_util.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/sky/meteor_sprite_controller.hpp"

namespace qv {

void MeteorFadableModule::FadeInStep(bool /*initDo*/) {
    const glm::vec2 p = RndUtil::InsideUnitCircle();
    // Adding 1 to y keeps the direction from pointing down: a point of (0.6, -0.2) gives (0.6,
    // 0.8, 0).
    direct = {p.x, p.y + 1, 0};
    tasks.push_back(AsyncUtil::Delay(firstAfter, [self = Ref<MeteorFadableModule>(this)] {
        MeteorFadableModule* shower = self.Get();
        if (!shower) return;
        shower->FireOne();
        // The interval is worked out here, so a new rate takes effect with the next shower. At
        // rate 1 the shots fall at 10, 13 and 16 seconds.
        shower->tasks.push_back(AsyncUtil::ScheduleDo(double(rate) * period, double(rate) * period, [self] {
            if (MeteorFadableModule* s = self.Get()) s->FireOne();
        }));
    }));
}

void MeteorFadableModule::FadeOut(bool initDo) {
    FadableModule::FadeOut(initDo);
    StopTasks();
}

void MeteorFadableModule::StopTasks() {
    for (RoutineHandle& task : tasks) task.Stop();
    tasks.clear();
}

void MeteorFadableModule::FireOne() {
    const glm::vec2 p = RndUtil::InsideUnitCircle();
    const glm::vec3 at = GameUtil::GetPlayerPos() + glm::vec3(spread * p.x, spread * p.y + depth, depth);
    GameObject* holder = GameUtil::GetHolder();
    GameObject* meteor = ObjectPool::Instance().GetObj(holder ? &holder->transform() : nullptr, at, PrefabPath::meteor);
    if (auto* controller = meteor ? meteor->GetComponent<MeteorSpriteController>() : nullptr) controller->Fire(direct);
}

}  // namespace qv
