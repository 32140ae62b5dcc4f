/*
 * Game code that needs an effect, creature or line in the scene asks here, and each request
 * becomes one call to the object pool with a fixed resource path. Most go through UnderHolder,
 * which places the instance at a world position under the scene's holder. The rest hand the pool a
 * parent chosen by the caller, by world or by local position. Nothing is kept between calls, and
 * no instance is given back here.
 */
#include "game/frame/gen_util.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "game/frame/rnd_util.hpp"

namespace qv {

namespace {

// Looks the holder up on each call, so a new scene's holder is picked up after the reset. Null
// stands for no holder, and the pool then attaches the instance to nothing.
Transform* Holder() {
    GameObject* holder = GameUtil::GetHolder();
    return holder ? &holder->transform() : nullptr;
}

}  // namespace

GameObject* GenUtil::UnderHolder(std::string_view path, const glm::vec3& pos) {
    return ObjectPool::Instance().GetObj(Holder(), pos, path);
}

GameObject* GenUtil::CollectWave(const glm::vec3& pos) { return UnderHolder(PrefabPath::collectWave, pos); }
GameObject* GenUtil::HurtWave(const glm::vec3& pos) { return UnderHolder(PrefabPath::hurtWave, pos); }
GameObject* GenUtil::CollectWave4Bird5(const glm::vec3& pos) { return UnderHolder(PrefabPath::collectWave4Bird5, pos); }
GameObject* GenUtil::CollectWave4Gem(const glm::vec3& pos) { return UnderHolder(PrefabPath::collectWave4Gem, pos); }
GameObject* GenUtil::HurtCloud(const glm::vec3& pos) { return UnderHolder(PrefabPath::hurtCloud, pos); }

// pos is local to parent here, unlike in most of the other helpers, so the wisp's place follows
// the parent's own position, rotation and scale.
GameObject* GenUtil::GenOneGhostRnd0(Transform* parent, const glm::vec3& pos) {
    constexpr std::array<std::string_view, 4> kinds{PrefabPath::ghost0, PrefabPath::ghost1, PrefabPath::ghost2,
                                                    PrefabPath::ghost3};
    // The draw's bound comes from the array itself, here 4 for the indices 0 to 3, so the two stay
    // in step when a kind is added.
    return ObjectPool::Instance().GetObjLocal(parent, pos, kinds[size_t(RndUtil::Rnd(int(kinds.size())))]);
}

GameObject* GenUtil::GenCoin(const Transform& t) {
    const glm::vec3 at = t.position();
    // The sound is a pooled instance of its own at the same point. Only the gem is returned, so
    // the caller gets no handle to the sound.
    DropSound(at);
    return UnderHolder(PrefabPath::coin, at);
}

GameObject* GenUtil::DropSound(const glm::vec3& pos) { return UnderHolder(PrefabPath::dropSound, pos); }

// The owner is set on the pooled wave at each use, because a reused instance may have served
// another owner before.
GameObject* GenUtil::GenPylonWave(const glm::vec3& pos, GameObject* owner) {
    GameObject* wave = &OwnerHolder::SetOwnerOf(*UnderHolder(PrefabPath::pylonWave, pos), owner);
    // This overload takes no parent, so the sound stays outside the holder, unlike the wave.
    ObjectPool::Instance().GetObj(PrefabPath::pylonWaveSound, pos);
    return wave;
}

GameObject* GenUtil::GenPylonSmallWave(const glm::vec3& pos, GameObject* owner) {
    return &OwnerHolder::SetOwnerOf(*UnderHolder(PrefabPath::pylonWaveSmall, pos), owner);
}

GameObject* GenUtil::GenBroken(const Transform& t) { return UnderHolder(PrefabPath::broken, t.position()); }
GameObject* GenUtil::GenShine(const GameObject& obj) { return UnderHolder(PrefabPath::shine, obj.transform().position()); }

GameObject* GenUtil::GenShineAuro(Transform* parent, const GameObject& obj) {
    return ObjectPool::Instance().GetObj(parent, obj.transform().position(), PrefabPath::shineAura);
}

// The pool expects a world position even with a parent, so passing t's own position puts the
// spirit exactly on t.
GameObject* GenUtil::GenYellowElf(Transform& t) {
    return ObjectPool::Instance().GetObj(&t, t.position(), PrefabPath::guardElf);
}

// GetObjLocal reads the position relative to parent. With GetObj the same vector would be taken as
// a point in the world.
GameObject* GenUtil::GenRiddleCube(Transform* parent, const glm::vec3& localPos) {
    return ObjectPool::Instance().GetObjLocal(parent, localPos, PrefabPath::riddleCubeHolder);
}

GameObject* GenUtil::GenSparkLine(const glm::vec3& pos) { return UnderHolder(PrefabPath::sparkLineHolder, pos); }
GameObject* GenUtil::GenRelationLine(const glm::vec3& pos) { return UnderHolder(PrefabPath::relationLineHolder, pos); }
GameObject* GenUtil::GenGalaxyRelationLine(const glm::vec3& pos) {
    return UnderHolder(PrefabPath::galaxyRelationLine, pos);
}

GameObject* GenUtil::GenRiddle(Transform* parent, const glm::vec3& pos) {
    return ObjectPool::Instance().GetObj(parent, pos, PrefabPath::riddleHolder);
}

GameObject* GenUtil::GenPylonCompHolder(Transform* parent, const glm::vec3& pos) {
    return ObjectPool::Instance().GetObj(parent, pos, PrefabPath::pylonCompHolder);
}

GameObject* GenUtil::GenGalaxyPylon(Transform* parent, const glm::vec3& pos) {
    return ObjectPool::Instance().GetObj(parent, pos, PrefabPath::pylon4Galaxy);
}

GameObject* GenUtil::GenHightWay(Transform* parent, const glm::vec3& pos) {
    return ObjectPool::Instance().GetObj(parent, pos, PrefabPath::highway);
}

GameObject* GenUtil::GenGhostAlertEffect(const glm::vec3& pos) { return UnderHolder(PrefabPath::ghostAlertEffect, pos); }
GameObject* GenUtil::GenSwamp(const glm::vec3& pos) { return UnderHolder(PrefabPath::swamp, pos); }

}  // namespace qv
