/*
 * Fills a pooled composition in two delayed steps and then decides whether it may stay. Enabling
 * draws the ring count and books both jobs; the first lays the rings, counting level_ down, and
 * the second works from totalLevel_, which keeps the count. A chosen ring count must therefore be
 * set after enabling and before the first job runs, and the wish to stay near the start before the
 * second. Cleaning stops both jobs, so a filling that was cut short does not run on in a reused
 * object.
 */
#include "game/creatures/comp_coin_controller.hpp"

#include "game/creatures/coin_holder.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/background_init.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/root_sprite_controller.hpp"

namespace qv {

namespace {

constexpr double kPrepareDelay = 0.1;
constexpr double kCheckDelay = 0.3;
constexpr float kStartClearance = 500;

}  // namespace

void CompCoinController::OnEnable() {
    coins.clear();
    // Room for the most a filling lays (5 rings of at most 9), so filling a reused one allocates
    // nothing.
    coins.reserve(5 * 9);
    ring_.reserve(9);
    // Its rings' holders hang under it.
    transform().ReserveChildren(transform().childCount() + 5 * 9);
    level_ = totalLevel_ = RndUtil::Range(1, 6);
    Ref<CompCoinController> self(this);
    prepareJob_ = AsyncUtil::Delay(kPrepareDelay, [self] {
        if (auto* c = self.Get()) c->Prepare();
    });
    checkJob_ = AsyncUtil::Delay(kCheckDelay, [self] {
        if (auto* c = self.Get()) c->SetPosAndCheck();
    });
}

int CompCoinController::CalScale(int count) {
    if (count < 5) return RndUtil::Range(20, 30);
    if (count < 8) return RndUtil::Range(25, 35);
    return RndUtil::Range(30, 50);
}

void CompCoinController::Prepare() {
    // One call lays the rings that are left. level_ is already lowered inside the body, so three
    // rings are laid with it at 2, 1 and 0.
    while (level_-- > 0) {
        const int drawn = RndUtil::Range(1, 9);
        // A ring gets two to eight holders, and three is twice as likely as any other count.
        const int count = drawn == 1 ? 3 : drawn;
        // The first ring ever drawn sets the spacing, and later rings and reuses keep it, so the
        // rings stay evenly spaced.
        if (scale_ == 0) scale_ = CalScale(count);
        ring_.clear();
        for (int i = 0; i < count; ++i) {
            GameObject* holder = ObjectPool::Instance().GetObjLocal(&transform(), {0, 0, 0}, PrefabPath::coinHolder);
            auto* coinHolder = holder->GetComponent<CoinHolder>();
            if (coinHolder) coinHolder->SetShiftAndGen(float(level_ * scale_));
            // The division is in whole numbers: seven holders stand 51 degrees apart, which leaves
            // 54 between the last and the first.
            holder->transform().SetLocalEulerAngles({0, 0, float((360 / count) * i)});
            OwnerHolder::SetOwnerOf(*holder, &gameObject());
            if (GameObject* gem = coinHolder ? coinHolder->coin() : nullptr) {
                coins.emplace_back(gem);
                ring_.emplace_back(gem);
            }
        }
        transform().Rotate({0, 0, float(RndUtil::Range(0, 180))});
        for (const ObjectRef& gem : ring_) {
            // This is one spacing further out than the holder's shift, which keeps the innermost
            // ring off the centre: at spacing 25, three rings lie at 75, 50 and 25.
            if (GameObject* g = gem.Get()) g->transform().SetLocalPosition({0, float(scale_ * (level_ + 1)), 0});
        }
    }
}

void CompCoinController::SetPosAndCheck() {
    if (totalLevel_ > 1) {
        glm::vec3 local = transform().localPosition();
        local.z = float(totalLevel_ * 25 + 30);
        transform().SetLocalPosition(local);
        GameObject* guard = ObjectPool::Instance().GetObj(&transform(), transform().position(), PrefabPath::guardElf);
        OwnerHolder::SetOwnerOf(*guard, &gameObject());
        glm::vec3 at = guard->transform().position();
        // The guard is made at the lifted composition, so it is brought to the player's z before
        // Init runs.
        at.z = GameUtil::GetPlayerPos().z;
        guard->transform().SetPosition(at);
        if (auto* root = guard->GetComponent<RootSpriteController>()) root->Init();
    }
    if (!BackGroundInit::TestSwitchOn() && !keepNearStart_ && transform().position().y < GameUtil::GetStartPos().y + kStartClearance) {
        RootRecycleSelf();
    }
}

void CompCoinController::CleanSelf() {
    prepareJob_.Stop();
    checkJob_.Stop();
    coins.clear();
    keepNearStart_ = false;
}

}  // namespace qv
