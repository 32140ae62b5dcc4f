/*
 * Decides what joins the bird, a companion or white spirits, and places it in the world.
 * GenerateOne branches on the length of the kind list, which is the flock's count: SmallBird
 * appends to it and Clear empties it. Groups are spread out by delayed calls that capture plain
 * values, while single spirits go through a chance that drops with each one made and recovers
 * after a delay. Zen changes both the kind of companion drawn and the size of a group.
 */
#include "game/creatures/small_bird_gen_manager.hpp"

#include <algorithm>
#include <string_view>

#include "engine/core/engine.hpp"
#include "game/creatures/white_elf_spirit_controller.hpp"
#include "game/frame/gen_util.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/event_manager.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/rnd_util.hpp"

namespace qv {

namespace {

constexpr float kBehindBird = 150;
constexpr double kGroupGap = 0.5;
constexpr std::string_view kKinds[] = {PrefabPath::smallBird0, PrefabPath::smallBird1, PrefabPath::smallBird2,
                                       PrefabPath::smallBird3, PrefabPath::smallBird4, PrefabPath::smallBird5};

bool InFlow() {
    const GameManager* game = GameManager::instance();
    return game && game->gameState() == GameState::Zen;
}

int LeaveTime() { return RndUtil::Range(30, 300); }

}  // namespace

void SmallBirdGenManager::SmallBird() {
    if (Count() > maxCompanions - 1) return;
    // Range leaves out its upper bound, so this draws 1 to 5. Kind 0 comes only from the Zen
    // override below, and each result is a valid index into the six kKinds.
    int kind = RndUtil::Range(1, 6);
    if (InFlow() && RndUtil::Rate100(80)) kind = 0;
    small_bird_type_list.push_back(kind);
    // Behind the bird as the camera sees it, so the newcomer flies in from off screen.
    const GameObject* camera = GameUtil::GetCameraHolder();
    const glm::vec3 back = camera ? camera->transform().up() : GameUtil::GetPlayerDirect();
    GenUtil::UnderHolder(kKinds[kind], GameUtil::GetPlayerPos() - kBehindBird * back);
    EventManager::Instance().SendEvent(RecordEvent(RecordEventType::find_company));
}

void SmallBirdGenManager::GenerateOne() {
    if (Count() <= 2) SmallBird();
    else GenWhiteWisp();
}

int SmallBirdGenManager::GetCnt() {
    // Integer halving: level 9 gives a cap of 4, so 4 spirits; level 12 gives 6, so a draw of 7
    // becomes 6; level 7 or less gives 3. The draw is at least 5, so the cap of 5 in Zen fixes the
    // size at 5.
    const int cap = InFlow() ? 5 : (level ? level() : 0) / 2;
    const int n = std::min(RndUtil::Range(5, 8), cap);
    return n < 4 ? 3 : n;
}

void SmallBirdGenManager::GenWhiteWisp() {
    const glm::vec3 at = GameUtil::GetPlayerPos();
    // Spirit i waits i * 0.5 s, so a group of 5 starts at 0, 0.5, 1, 1.5 and 2 s. The place is
    // read once before the loop, so latecomers still appear where the bird was at the start.
    for (int i = GetCnt() - 1; i >= 0; --i) {
        const int leave = LeaveTime();
        if (i == 0) {
            WhiteElfSpiritController::GenWhiteElf(float(leave), at, nullptr);
        } else {
            AsyncUtil::Delay(i * kGroupGap, [at, leave] { WhiteElfSpiritController::GenWhiteElf(float(leave), at, nullptr); });
        }
    }
}

void SmallBirdGenManager::GenOneWhiteWisp(int awayTime, const glm::vec3& origin) {
    // The chance is 90 in 100 with no recent spirit, 60 after three and 0 after nine.
    if (!RndUtil::Rate100(float(90 - 10 * state_))) return;
    ++state_;
    const glm::vec2 ring = RndUtil::RndOnCircle(5);
    WhiteElfSpiritController::GenWhiteElf(float(awayTime), origin + glm::vec3(ring, 0), GameUtil::GetPlayer());
    Ref<SmallBirdGenManager> self(this);
    // Without the serial check, a return pending across a Clear would take state_ to -1 and raise
    // the chance to 100.
    AsyncUtil::Delay(singleSpiritMemory, [self, serial = serial_] {
        auto* flock = self.Get();
        if (flock && flock->serial_ == serial) --flock->state_;
    });
}

void SmallBirdGenManager::GenOneWhiteWispFromPlayer(int awayTime) { GenOneWhiteWisp(awayTime, GameUtil::GetPlayerPos()); }

void SmallBirdGenManager::Clear() {
    small_bird_type_list.clear();
    state_ = 0;
    ++serial_;
}

}  // namespace qv
