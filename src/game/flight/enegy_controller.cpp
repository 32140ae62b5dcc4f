/*
 * Keeps energy as whole points plus a fraction that grows on a schedule started in OnEnable. Each
 * tick runs increaseDot, which goes through addDot, and a fraction above 1 is carried into the
 * whole points by Charge. Consume takes from the whole points only.
 */
#include "game/flight/enegy_controller.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "game/flight/health_signals.hpp"
#include "game/flight/player_collidar.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/profile/upgradable_data_provider.hpp"

namespace qv {

void EnegyController::OnEnable() {
    m_enegy = GetMaxEnegy();
    // A bird enabled again refills as before: the old schedule gives way to a new one.
    scheduleTask.Stop();
    scheduleTask = AsyncUtil::ScheduleDo(RndUtil::Raw(1), 1, [self = Ref<EnegyController>(this)] {
        // The callback holds a handle instead of this, so a tick that finds the component gone
        // does nothing.
        if (EnegyController* enegy = self.Get()) enegy->increaseDot();
    });
}

int EnegyController::GetMaxEnegy() const { return UpgradableDataProvider::Instance().MaxEnegy; }

void EnegyController::increaseDot() {
    // Both additions apply in a highway: from 0.30 the first reaches 1.30, charges a point and
    // leaves 0.30, and the second makes it 0.31.
    if (PlayerCollidar::inHighway) addDot(1);
    addDot(0.01f);
}

void EnegyController::addDot(float add) {
    const int max = GetMaxEnegy();
    if (m_enegy >= max) {
        dotEnegy = 0;
        return;
    }
    dotEnegy += add;
    if (dotEnegy > 1) {
        Charge(1);
        dotEnegy -= 1;
        if (m_enegy >= max) dotEnegy = 0;
    }
}

void EnegyController::Charge(int n) { m_enegy = std::min(m_enegy + n, GetMaxEnegy()); }

bool EnegyController::Consume(int n) {
    // A failed spend still costs what was there: 2 points less 3 gives -1, which is set to 0.
    m_enegy -= n;
    if (m_enegy >= 0) return true;
    m_enegy = 0;
    HealthSignals::noEnegy.Invoke();
    GameObject* holder = GameUtil::GetHolder();
    ObjectPool::Instance().GetObj(holder ? &holder->transform() : nullptr, GameUtil::GetPlayerPos(),
                                  PrefabPath::collectWave4NoEnegy);
    return false;
}

// The offset moves the empty end of the scale and must differ from the maximum: 3.5 of 5 with
// offset 1 gives 2.5 / 4 = 0.625.
float EnegyController::GetEnegyRatio(float offset) const {
    return (dotEnegy + float(m_enegy) - offset) / (float(GetMaxEnegy()) - offset);
}

}  // namespace qv
