#include "engine/tween/tween_state.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {

int TweenState::EffectiveLoops() const {
    if (loops < 0 && (nested || !(duration > 0))) return 1;
    return loops;
}

double TweenState::Span() const { return delay + duration * std::max(EffectiveLoops(), 1); }

namespace tween_playback {
namespace {

constexpr double kEpsilon = 1e-9;
// A frame that passes more loops than this just shows the last ones; nobody sees the rest.
constexpr int kMaxLoopsWalked = 1000;

void Render(TweenState& s, double from, double to, bool play);

// Shows loop `loop` at `local` seconds into it.
void SetLocal(TweenState& s, int loop, double local, bool play) {
    s.loop = loop;
    double u = s.duration > 0 ? std::clamp(local / s.duration, 0.0, 1.0) : 1.0;
    if (s.loopType == LoopType::Yoyo && loop % 2 == 1) u = 1 - u;
    const float eased = EaseValue(s.ease, float(u));
    if (s.kind == TweenState::Kind::Tweener) {
        if (s.apply) s.apply(eased);
        return;
    }
    const double to = s.duration > 0 ? std::clamp(double(eased), 0.0, 1.0) * s.duration : 0.0;
    const double from = s.sequencePosition;
    s.sequencePosition = to;
    Render(s, from, to, play);
}

// Moves a sequence's playhead from `from` to `to`. Only the children whose time range the move
// touches are set, in time order (reversed when going back), so a later child on the same
// property is not overwritten by an earlier one that already ended.
void Render(TweenState& s, double from, double to, bool play) {
    const double lo = std::min(from, to), hi = std::max(from, to);
    const bool forward = to >= from;
    const size_t n = s.children.size();
    for (size_t k = 0; k < n; ++k) {
        TweenState::Child& c = s.children[forward ? k : n - 1 - k];
        TweenState& t = *c.tween;
        if (t.killed) continue;
        const double end = c.start + t.Span();
        if (end < lo || c.start > hi) continue;
        const double p = to - c.start - t.delay;
        if (!t.started && p < 0) continue;
        const double total = t.duration * t.EffectiveLoops();
        Goto(t, std::max(p, 0.0), play);
        if (t.killed) continue;
        if (p + kEpsilon < total) {
            c.completeReported = false;
        } else if (play && forward && !c.completeReported) {
            c.completeReported = true;
            if (t.onComplete) t.onComplete();
        }
        if (s.killed) return;
    }
    if (!play) return;
    for (size_t k = 0; k < s.callbacks.size(); ++k) {
        // A hair early, so a callback due exactly at a frame's end is not left to the next frame
        // by rounding.
        const double at = s.callbacks[k].at - kEpsilon;
        const bool crossed = forward ? (from < at && at <= to) : (to <= at && at < from);
        if (!crossed) continue;
        s.callbacks[k].fn();
        if (s.killed) return;
    }
}

}  // namespace

void Goto(TweenState& s, double p, bool play) {
    if (s.killed) return;
    if (s.TargetGone()) {
        s.killed = true;
        return;
    }
    if (!s.started) {
        if (p < 0) return;
        s.started = true;
        if (s.startup) s.startup();
    }
    p = std::max(p, 0.0);
    const int loops = s.EffectiveLoops();
    if (!(s.duration > 0)) {
        SetLocal(s, loops - 1, 0, play);
        return;
    }
    const double d = s.duration;
    const bool finite = loops >= 0;
    const double total = finite ? d * loops : std::numeric_limits<double>::infinity();
    int loop;
    double local;
    if (finite && p + kEpsilon >= total) {
        loop = loops - 1;
        local = d;
    } else {
        loop = int(std::floor(p / d));
        local = p - loop * d;
    }
    if (play && loop > s.loop) {
        // Each loop passed ends properly (its callbacks fire) and the next one starts over.
        int l = std::max(s.loop, loop - kMaxLoopsWalked);
        for (; l < loop && !s.killed; ++l) {
            SetLocal(s, l, d, true);
            SetLocal(s, l + 1, 0, false);
        }
    }
    if (!s.killed) SetLocal(s, loop, local, play);
}

bool Finished(const TweenState& s) {
    const int loops = s.EffectiveLoops();
    if (!s.started || loops < 0) return false;
    return s.elapsed - s.delay + kEpsilon >= s.duration * loops;
}

void Complete(TweenState& s) {
    if (s.killed) return;
    const int loops = s.EffectiveLoops();
    if (loops >= 0) {
        const double end = s.duration * loops;
        s.elapsed = s.delay + end;
        Goto(s, end, true);
    } else {
        Goto(s, std::max(s.elapsed - s.delay, 0.0), true);
        if (!s.killed) SetLocal(s, s.loop, s.duration, true);
    }
    if (s.killed) return;
    s.completed = true;
    s.killed = true;
    if (s.onComplete) s.onComplete();
}

}  // namespace tween_playback
}  // namespace qv
