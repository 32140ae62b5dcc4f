/*
 * Runs the wave clock in Update and the sending in a coroutine, Sending; the two meet in
 * RoundSwitchOn. When a send is due, SendOne picks a template, a place and a parent, takes an
 * object from the pool and passes it to initSpawedSprite. The pick modes turn a draw into an
 * index, and At turns that index into an entry of Prefabs.
 */
#include "game/world/sprite_spawner.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "game/creatures/attract_move.hpp"
#include "game/frame/game_manager.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/rnd_util.hpp"
#include "game/frame/root_sprite_controller.hpp"
#include "game/world/spawn_level_controller.hpp"

namespace qv {

namespace {

constexpr double kSendTick = 0.2;  // seconds between looks at whether to send

bool SpawnAllowed() {
    const GameManager* game = GameManager::instance();
    return game && game->IsSpawn();
}

int LevelInPlay() {
    const SpawnLevelController* levels = SpawnLevelController::Instance();
    // Without a controller level 0 applies, which makes OneType pick the newest entry.
    return levels ? levels->currentLevel : 0;
}

}  // namespace

void SpriteSpawner::Update() {
    RoundIntervalTime += float(Time::Get().deltaTime);
    const float limit = RoundSwitchOn ? RoundIntervalTime_Rest : RoundContinousTime_Last;
    if (RoundIntervalTime > limit) {
        RoundSwitchOn = !RoundSwitchOn;
        // The overshoot is dropped, so a phase lasts until the first frame past its limit.
        RoundIntervalTime = 0;
    }
}

void SpriteSpawner::StartSpawn() {
    // OnEnable comes here again on re-enabling; a second routine would share count and send
    // alongside the first.
    if (sending_.running()) return;
    sending_ = StartRoutine(Sending());
}

void SpriteSpawner::SpawnRoundStartNow() {
    // count stays as it is, so a call during a wave lengthens the wave without renewing its
    // allowance.
    RoundIntervalTime = 0;
    RoundSwitchOn = true;
}

Routine SpriteSpawner::Sending() {
    for (;;) {
        // This wait also makes the endless loop suspend while nothing may be sent. With the
        // default delays, sends lie at least 0.2 + 0.5 = 0.7 s apart.
        co_await WaitSeconds(kSendTick);
        if (RoundSwitchOn && SpawnAllowed()) {
            co_await WaitSeconds(RndUtil::RangeF(minSpamMissileDelay, maxSpamMissileDelay));
            if (count < maxActiveMissile) {
                SendOne();
                ++count;
            }
        } else {
            count = 0;
        }
    }
}

void SpriteSpawner::SendOne() {
    const std::string_view path = GetRandomPrePath();
    if (path.empty()) return;
    glm::vec3 at = transform().position();
    if (!spawPosition.empty()) {
        if (GameObject* point = spawPosition[size_t(RndUtil::Rnd(int(spawPosition.size())))].Get()) {
            at = point->transform().position();
        }
    }
    GameObject* parent = holder ? holder.Get() : GameUtil::GetHolder();
    GameObject* obj = ObjectPool::Instance().GetObj(parent ? &parent->transform() : nullptr, at, path);
    initSpawedSprite(*obj);
}

void SpriteSpawner::initSpawedSprite(GameObject& obj) {
    auto* sprite = obj.GetComponent<RootSpriteController>();
    if (sprite) sprite->Init();
    GameObject* target = player ? player.Get() : GameUtil::GetPlayer();
    if (auto* move = obj.GetComponentInChildren<AttractMove>(true)) move->SetTarget(target);
    // Enabled last, once Init has run and the target is set.
    if (sprite) sprite->SetEnabled(true);
}

std::string_view SpriteSpawner::At(int index) const {
    if (Prefabs.empty()) return {};
    // A pick mode whose n does not fit the list falls back to the newest entry.
    if (index < 0 || index >= int(Prefabs.size())) return Prefabs.back();
    return Prefabs[size_t(index)];
}

int SpriteSpawner::GetProbIdx(int n) {
    if (n <= 0) return 0;
    // The same draw as indexing a list that holds each i exactly i times.
    const int r = RndUtil::Rnd(n * (n + 1) / 2);
    // Finds the smallest i whose triangular number exceeds r. For n = 3, r runs over 0..5: 0 gives
    // 1, 1 and 2 give 2, 3 to 5 give 3.
    int i = 1;
    while (i * (i + 1) / 2 <= r) ++i;
    return i;
}

std::string_view SpriteSpawner::PreferLastN(int n) const {
    const int size = int(Prefabs.size());
    n = std::min(n, size);
    // With 5 entries and n = 3 the draws 1..3 map to indices 2..4, the newest with probability
    // 3/6. For n = 0 the draw is 0, which leaves the last index.
    return At(size - n - 1 + GetProbIdx(n));
}

std::string_view SpriteSpawner::PreferFistInLastN(int n) const {
    n = std::min(n, int(Prefabs.size()));
    // Mirrors PreferLastN: with 5 entries and n = 3, draw 3 gives index 2, so the oldest of the
    // three is the likeliest.
    return At(int(Prefabs.size()) - GetProbIdx(n));
}

std::string_view SpriteSpawner::LastN(int n) const {
    const int size = int(Prefabs.size());
    const int first = std::max(size - n, 0);
    return At(first + RndUtil::Rnd(size - first));
}

std::string_view SpriteSpawner::OneType(int n) const {
    const int size = int(Prefabs.size());
    const int level = LevelInPlay();
    // The level steps back from the newest entry and wraps after n: 5 entries, n = 3 and level 7
    // give 4 - 1 = 3. With n = 0 nothing wraps, and a level past the oldest entry gives a negative
    // index, which At turns into the newest.
    return At(n == 0 ? size - 1 - level : size - 1 - level % n);
}

std::string_view SpriteSpawner::GetRandomPrePath() const {
    switch (spawn_type) {
        case 0: return PreferLastN(spawn_last_num);
        case 1: return PreferFistInLastN(spawn_last_num);
        case 2: return LastN(spawn_last_num);
        case 3: return OneType(spawn_last_num);
        default: return LastN(1);
    }
}

}  // namespace qv
