/*
 * Drives two kinds of light on a pooled object: a straight line whose alpha is moved by the Fade
 * routine, and a trail streak whose end is timed by Expire. Each routine finishes by giving the
 * object back to the pool. CleanSelf, also run on disable, stops both and empties both renderers,
 * so the next user starts with nothing pending.
 */
#include "game/galaxy/relation_line_sprite.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "game/frame/object_pool.hpp"

namespace qv {

float RelationLineSprite::DimAlpha(int strength) { return std::pow(0.5f, float(strength_max - strength)) + 0.125f; }

bool RelationLineSprite::SetLine(const glm::vec3& from, const glm::vec3& to, float lastTime, float alpha, bool loop) {
    // Refused before anything is touched, so the caller still holds the object and has to recycle
    // it.
    if (lastTime < minLastTime) {
        Log::Error("RelationLineSprite: a line must last at least 12 s, asked for " + std::to_string(lastTime));
        return false;
    }
    // Drawn in the object's space from its own place, so the line can sink as a whole.
    transform().SetPosition(from);
    if (auto* line = GetComponent<LineRenderer>()) {
        line->useWorldSpace = false;
        // The far end is measured from the position just set, so moving the object must come
        // first.
        line->SetPositions({glm::vec3(0.0f), transform().InverseTransformPoint(to)});
    }
    // Fade starts from the current alpha, so a reused line must be put to zero or it would begin
    // at its old brightness.
    SetAlpha(0);
    fade_.Stop();
    // Both fades come out of lastTime: 12 s with a fadeTime of 5 is 5 in, 2 held, 5 out.
    fade_ = StartRoutine(Fade(alpha, lastTime - 2 * fadeTime, loop));
    return true;
}

Routine RelationLineSprite::Fade(float alpha, float hold, bool loop) {
    do {
        for (float target : {alpha, 0.0f}) {
            const float start = this->alpha();
            const double begin = gameObject().engine().time().time;
            for (;;) {
                const double k = (gameObject().engine().time().time - begin) / fadeTime;
                // Capping k at 1 makes the last step land on the target however long the frame
                // was.
                SetAlpha(start + (target - start) * float(std::min(k, 1.0)));
                if (k >= 1) break;
                co_await NextFrame();
            }
            // Only the lit end is held; after fading to zero a looping line starts again at once.
            if (target > 0) co_await WaitSeconds(hold);
        }
    } while (loop);
    ObjectPool::Instance().RecycleObj(&gameObject());
}

void RelationLineSprite::RecycleAfter(double seconds) {
    // A second call replaces the first countdown, so the object is not recycled at the earlier
    // time.
    life_.Stop();
    life_ = StartRoutine(Expire(seconds));
}

Routine RelationLineSprite::Expire(double seconds) {
    co_await WaitSeconds(seconds);
    ObjectPool::Instance().RecycleObj(&gameObject());
}

void RelationLineSprite::SetDimLine(int strength, float lastTime) {
    if (auto* trail = GetComponent<TrailRenderer>()) {
        trail->startColor = {1, 1, 1, DimAlpha(strength)};
        trail->startWidth = 0.5f;
        trail->time = lastTime;
    }
}

void RelationLineSprite::Down(float lastTime) {
    // The goal is reckoned from the position at the call, so SetLine, which moves the object, has
    // to run before this.
    Tween::Move(transform(), transform().position() - glm::vec3(0, 1, 0), lastTime);
}

float RelationLineSprite::alpha() const {
    const auto* line = GetComponent<LineRenderer>();
    return line ? line->startColor.a : 0.0f;
}

void RelationLineSprite::SetAlpha(float alpha) {
    if (auto* line = GetComponent<LineRenderer>()) {
        // alpha() reads only the start colour, so both ends must be kept equal.
        line->startColor.a = alpha;
        line->endColor.a = alpha;
    }
}

void RelationLineSprite::CleanSelf() {
    // A countdown left running would recycle the object in the middle of its next use.
    fade_.Stop();
    life_.Stop();
    if (auto* trail = GetComponent<TrailRenderer>()) trail->Clear();
    if (auto* line = GetComponent<LineRenderer>()) line->positions.clear();
}

}  // namespace qv
