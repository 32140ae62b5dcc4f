/*
 * Looks at the bird's position on a repeating schedule and, near the start of a segment with no
 * entry yet, either places a randomly named galaxy ahead or records that there is none. The map
 * from segment to galaxy is the memory between looks. The schedule runs only while the component
 * is enabled.
 */
#include "game/galaxy/galaxy_manager.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/core/engine.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/constant.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/str_util.hpp"
#include "game/galaxy/star_comp.hpp"

namespace qv {

namespace {
constexpr int kSchedulePeriod = 10;  // s, jittered once
constexpr int kSpread = 3000;
constexpr size_t kKeptSegments = 6;
}  // namespace

// A holder without a root star counts as having no children and gets heightZ itself; only the
// depth changes, x and y stay.
void GalaxyManager::SetPos(StarCompHolder& holder) {
    const StarComp* root = holder.starComp.Get();
    const float z = std::min(heightZ + zPerRootChild * float(root ? root->childNum : 0), float(Constant::GalaxyFar));
    glm::vec3 at = holder.transform().position();
    at.z = z;
    holder.transform().SetPosition(at);
}

bool GalaxyManager::SegmentAt(int y, int& segment) {
    // For y = 20500, k is 20 and the segment is 1; for y = 21500, k is 21 and the answer is no.
    // Rounding towards zero puts -500 in segment 0 as well.
    const int k = y / segmentEntry;  // towards zero
    if (k % (_interval / segmentEntry) != 0) return false;
    segment = k / (_interval / segmentEntry);
    return true;
}

void GalaxyManager::AwakeInit() {
    spareNodes_.Make(kKeptSegments + 1, [](size_t i) { return int(i); });
}

void GalaxyManager::OnEnable() {
    // A schedule left from an earlier enabling is stopped first, so that two never run side by
    // side.
    schedule_.Stop();
    schedule_ = AsyncUtil::ScheduleDo(0, RndUtil::Raw(kSchedulePeriod), [self = Ref<GalaxyManager>(this)] {
        if (GalaxyManager* m = self.Get()) m->Schedule();
    });
}

void GalaxyManager::OnDisable() { schedule_.Stop(); }

void GalaxyManager::Schedule() {
    if (!GameUtil::GetPlayer()) return;
    const glm::vec3 bird = GameUtil::GetPlayerPos();
    int segment = 0;
    if (!SegmentAt(int(bird.y), segment) || clusterDic.contains(segment)) return;
    const GameManager* game = GameManager::instance();
    if (game && (game->IsZen() || game->IsPlaying()) && RndUtil::Rate100(noGalaxyPercent)) {
        // The empty entry marks the segment as decided; without it the next look in the same
        // stretch would roll again.
        spareNodes_.Insert(clusterDic, segment, ObjectRef());
        return;
    }
    // Under the scene's holder, so the galaxy goes with the scene's other objects.
    GameObject* holder = GameUtil::GetHolder();
    const glm::vec3 at{bird.x + float(RndUtil::Range(-kSpread, kSpread)), bird.y + float(_interval), heightZ};
    GameObject* galaxy = GenUtil::GenPylonCompHolder(holder ? &holder->transform() : nullptr, at);
    if (auto* stars = galaxy->GetComponent<StarCompHolder>()) stars->GenByName(StrUtil::GetRndGalaxyName());
    spareNodes_.Insert(clusterDic, segment, galaxy->ref());
    if (clusterDic.size() >= kKeptSegments) {
        for (auto it = clusterDic.begin(); it != clusterDic.end();) {
            // The iterator moves on before the erase, which would invalidate it. After a galaxy in
            // segment 7, only entries 6 to 8 stay.
            const auto far = it++;
            if (std::abs(far->first - segment) > 1) spareNodes_.Erase(clusterDic, far);
        }
    }
}

}  // namespace qv
