#pragma once
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/routine.hpp"
#include "game/frame/recycle_root.hpp"

namespace qv {

// A gem-ring composition: one to five concentric rings of gem holders, each ring with its own
// count and turn; with more than one ring it is lifted and guarded by a spirit. One that lands
// less than 500 units north of the start is taken back at once.
class CompCoinController : public RecursiveRecycleGoRoot {
public:
    std::vector<ObjectRef> coins;

    void OnEnable() override;
    void OnDestroy() override { CleanSelf(); }
    void CleanSelf() override;

    // Builds one ring per call, the outermost first, until the rings are all made.
    void Prepare();
    void SetPosAndCheck();
    // Ring spacing for a ring of count holders.
    static int CalScale(int count);

    int level() const { return level_; }
    int totalLevel() const { return totalLevel_; }
    int scale() const { return scale_; }
    // Sets the ring count of this filling (tests, and fillings of a chosen size).
    void SetTotalLevel(int total) { level_ = totalLevel_ = total; }
    // Kept wherever it lands, even near the start (a ring placed by hand to be looked at), until
    // it is taken back.
    void KeepNearStart() { keepNearStart_ = true; }

private:
    int level_ = 0;
    int totalLevel_ = 0;
    int scale_ = 0;  // kept for the life of the object, across reuse
    bool keepNearStart_ = false;
    std::vector<ObjectRef> ring_;  // the ring being laid out; kept so a reused one allocates nothing
    RoutineHandle prepareJob_;
    RoutineHandle checkJob_;
};

}  // namespace qv
