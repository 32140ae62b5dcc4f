#pragma once
#include <memory>

#include "engine/tween/tween_state.hpp"

namespace qv {

class GameObject;

// A tween as its maker holds it: set it up right after creating it, stop it at any time. Reads as
// not playing once it finished, was killed or its linked object went.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenState> state) : state_(state) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(double seconds);
    // loops -1 repeats forever; 0 counts as 1.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Plays in real time, through pauses of the game clock.
    TweenHandle& SetRealTime(bool realTime = true);
    // Dies, silently, with the object.
    TweenHandle& SetLink(const GameObject* object);
    TweenHandle& OnComplete(InlineFunction<void()> fn);

    // Stops the tween where it is; with complete, it jumps to its end and reports completion first.
    void Kill(bool complete = false);
    // Running or waiting out its delay.
    bool isPlaying() const;

protected:
    std::shared_ptr<TweenState> Lock() const { return state_.lock(); }

private:
    friend class TweenSequence;
    std::weak_ptr<TweenState> state_;
};

// A timeline of tweens, intervals and callbacks, built before it first plays. Tweens put into a
// sequence are played by it from then on, so set them up (delay, loops, ease) before putting them in.
class TweenSequence : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    // After everything so far.
    TweenSequence& Append(const TweenHandle& tween);
    // Alongside the last appended or inserted tween.
    TweenSequence& Join(const TweenHandle& tween);
    // At a time of its own, `at` seconds from the start.
    TweenSequence& Insert(double at, const TweenHandle& tween);
    TweenSequence& AppendInterval(double seconds);
    TweenSequence& AppendCallback(InlineFunction<void()> fn);

private:
    void Place(double at, const TweenHandle& tween);
};

}  // namespace qv
