#pragma once
#include "game/frame/singletons.hpp"

namespace qv {

// The flock register: it counts the companions freed in this run (at most 11) and the groups of
// white spirits made when a freed companion would crowd the flock. The companions themselves do
// not fly yet; the register is what cages and the run's reset talk to.
class SmallBirdGenManager : public MonoSingletion<SmallBirdGenManager> {
public:
    static constexpr int maxCompanions = 11;

    // One more companion, unless the flock is full.
    void SmallBird();
    // A companion while there are at most 2, otherwise a group of white spirits.
    void GenerateOne();
    void GenWhiteWisp() { ++whiteWispGroups_; }
    void Clear();

    int Count() const { return companions_; }
    int WhiteWispGroups() const { return whiteWispGroups_; }

private:
    int companions_ = 0;
    int whiteWispGroups_ = 0;
};

}  // namespace qv
