#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "game/frame/singletons.hpp"

namespace qv {

// The flock register: one entry per companion freed in this run (its kind, at most 11). It makes
// the companions, and white spirits in groups when the flock is crowded or singly, at most nine
// in any 30 s.
class SmallBirdGenManager : public MonoSingletion<SmallBirdGenManager> {
public:
    static constexpr int maxCompanions = 11;
    static constexpr double singleSpiritMemory = 30;  // s a single spirit weighs on the next chance
    // The difficulty level, which sizes the spirit groups; the level's keeper registers it.
    static inline int (*level)() = nullptr;

    std::vector<int> small_bird_type_list;

    void OnEnable() override { Clear(); }

    // One more companion, unless the flock is full.
    void SmallBird();
    // A companion while there are at most 2, otherwise a group of white spirits.
    void GenerateOne();
    // A group of white spirits where the bird is now, one every 0.5 s.
    static void GenWhiteWisp();
    // At most one white spirit near origin, owned by the bird; the more made in the last 30 s,
    // the less likely.
    void GenOneWhiteWisp(int awayTime, const glm::vec3& origin);
    void GenOneWhiteWispFromPlayer(int awayTime);
    // The size of a spirit group: 3 to 7, by level (5 in Flow).
    static int GetCnt();
    void Clear();

    int Count() const { return int(small_bird_type_list.size()); }
    int SingleSpiritsRecent() const { return state_; }

private:
    int state_ = 0;
    int serial_ = 0;  // a Clear makes the pending 30-s returns of the spirit rate stale
};

}  // namespace qv
