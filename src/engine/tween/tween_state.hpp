#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/inline_function.hpp"
#include "engine/core/routine.hpp"
#include "engine/tween/ease.hpp"

namespace qv {

enum class LoopType {
    Restart,  // every loop plays from the start again
    Yoyo,     // every other loop plays backwards
};

// One tween or sequence and where its playhead stands. Handles and the tween system share it;
// sequences own their children. Positions are seconds from the end of the delay.
struct TweenState {
    enum class Kind { Tweener, Sequence };
    struct Child {
        std::shared_ptr<TweenState> tween;
        double start = 0;  // in the sequence's timeline
        bool completeReported = false;
    };
    struct Callback {
        double at = 0;
        InlineFunction<void()> fn;
    };

    Kind kind = Kind::Tweener;
    double duration = 0;  // of one loop
    double delay = 0;
    int loops = 1;        // -1 repeats forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    TimeKind clock = TimeKind::Scaled;
    bool linked = false;  // dies with `link`
    ObjectRef link;

    // Held inline, so starting a tween allocates nothing.
    InlineFunction<void()> startup;     // captures the start values when the tween first plays
    InlineFunction<void(float)> apply;  // sets the value for an eased progress in [0, 1]
    InlineFunction<void()> onComplete;

    std::vector<Child> children;  // sequences only
    std::vector<Callback> callbacks;
    double lastInsertStart = 0;  // where Join places the next child

    double elapsed = 0;  // seconds played, delay included
    uint64_t createdFrame = 0;
    bool started = false;
    bool nested = false;  // owned by a sequence, which plays it
    bool killed = false;
    bool completed = false;
    int loop = 0;
    double sequencePosition = -1;  // a sequence's playhead inside one loop; -1 before the first play

    // Loops as played: a zero-length or nested tween cannot repeat forever.
    int EffectiveLoops() const;
    // Delay plus every loop; what a sequence reserves for a child.
    double Span() const;
    bool TargetGone() const { return linked && !link; }
};

namespace tween_playback {
// Moves the playhead to position p (seconds after the delay). With play, the ends of the loops
// passed on the way and the sequence callbacks crossed happen; without, it is a silent rewind.
void Goto(TweenState& s, double p, bool play);
// Every finite loop has played.
bool Finished(const TweenState& s);
// Jumps to the end (the end of the current loop when it repeats forever), then reports completion.
void Complete(TweenState& s);
}  // namespace tween_playback

}  // namespace qv
