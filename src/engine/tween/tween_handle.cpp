/*
 * Configures and stops tweens through weak handles, and lays out sequence timelines. Each call
 * locks the state first and does nothing if it is gone, so chained calls on an expired handle are
 * harmless. The sequence builders share two marks, the duration so far and the start of the last
 * placed tween, so the order of calls decides where things land.
 */
#include "engine/tween/tween_handle.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace qv {

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto s = Lock()) s->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(double seconds) {
    if (auto s = Lock()) s->delay = std::max(seconds, 0.0);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto s = Lock()) {
        s->loops = loops < 0 ? -1 : std::max(loops, 1);
        s->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetRealTime(bool realTime) {
    if (auto s = Lock()) s->clock = realTime ? TimeKind::Real : TimeKind::Scaled;
    return *this;
}

TweenHandle& TweenHandle::SetLink(const GameObject* object) {
    if (auto s = Lock()) {
        // The flag tells a tween that never had a link from one whose object has gone; without it
        // a null object would read as a lost target.
        s->linked = object != nullptr;
        s->link = ObjectRef(object);
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(InlineFunction<void()> fn) {
    if (auto s = Lock()) s->onComplete = std::move(fn);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    // The local pointer keeps the state alive while Complete runs the tween's callbacks.
    auto s = Lock();
    if (!s || s->killed) return;
    if (complete) tween_playback::Complete(*s);
    s->killed = true;
}

bool TweenHandle::isPlaying() const {
    auto s = Lock();
    return s && !s->killed && !s->TargetGone();
}

void TweenSequence::Place(double at, const TweenHandle& tween) {
    auto s = Lock();
    auto t = tween.Lock();
    if (!s || !t) return;
    // Joining twice would have two timelines driving one playhead, and a sequence placed in itself
    // would own itself and never be freed.
    if (s->started || t->started || t->nested || t == s || t->killed) {
        Log::Warning("a tween can join a sequence only before either has played, and only once");
        return;
    }
    t->nested = true;
    at = std::max(at, 0.0);
    s->children.push_back({t, at, false});
    s->lastInsertStart = at;
    // Span is read now, so a delay or loop count set on the child later would not lengthen the
    // sequence. In a 2 second sequence, a child at 1 with delay 0.5 and duration 2 moves the end
    // to 3.5.
    s->duration = std::max(s->duration, at + t->Span());
}

TweenSequence& TweenSequence::Append(const TweenHandle& tween) {
    if (auto s = Lock()) Place(s->duration, tween);
    return *this;
}

TweenSequence& TweenSequence::Join(const TweenHandle& tween) {
    if (auto s = Lock()) Place(s->lastInsertStart, tween);
    return *this;
}

TweenSequence& TweenSequence::Insert(double at, const TweenHandle& tween) {
    Place(at, tween);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(double seconds) {
    // Only the end moves, so a Join after an interval still starts with the last placed tween.
    // Once the sequence has started, the call is ignored without a warning.
    if (auto s = Lock(); s && !s->started) s->duration += std::max(seconds, 0.0);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(InlineFunction<void()> fn) {
    // Takes no time of its own: a tween appended next starts at the same moment as this callback.
    if (auto s = Lock(); s && !s->started) s->callbacks.push_back({s->duration, std::move(fn)});
    return *this;
}

}  // namespace qv
