/*
 * Books a single delayed drop at start; the chance, the pick-up, the parent and the place are
 * settled only when it falls due, so it lands where the object is by then.
 */
#include "game/creatures/drop_module.hpp"

#include "engine/core/game_object.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/rnd_util.hpp"

namespace qv {

namespace {
constexpr double kFirstDropDelay = 10;
constexpr int kDropDelaySpread = 10;  // whole seconds added: 0 to 9
}  // namespace

void DropModule::Start() {
    Ref<DropModule> self(this);
    jobs_.Add(AsyncUtil::Delay(kFirstDropDelay + RndUtil::Range(0, kDropDelaySpread), [self] {
        if (DropModule* drop = self.Get()) drop->Gen();
    }));
}

void DropModule::Gen() {
    if (genPrefab.empty() || !RndUtil::Rate100(float(rate2Drop))) return;
    // The draw is even over the entries, so listing a path twice doubles its share.
    const std::string& path = genPrefab[size_t(RndUtil::Rnd(int(genPrefab.size())))];
    GameObject* parent = holder ? holder.Get() : GameUtil::GetHolder();
    ObjectPool::Instance().GetObj(parent ? &parent->transform() : nullptr, transform().position(), path);
}

}  // namespace qv
