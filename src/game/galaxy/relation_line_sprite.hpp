#pragma once
#include <glm/vec3.hpp>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "game/frame/cleanable.hpp"

namespace qv {

// A faint line between two stars or a ripple's streak between crystals: a line renderer for the
// straight line, a trail renderer for the streak, both on this object.
class RelationLineSprite : public Component, public ICleanable {
public:
    static inline float fadeTime = 5;
    static constexpr int strength_max = 5;
    // A line must hold at least this long between its fades.
    static constexpr float minLastTime = 12;

    // A straight line that fades in to alpha, holds lastTime - 2 fadeTime, fades out and is
    // recycled (with loop, fades in again for ever). A lastTime below minLastTime is an error:
    // the line is not started and false is returned.
    bool SetLine(const glm::vec3& from, const glm::vec3& to, float lastTime, float alpha, bool loop);
    // The ripple's streak: brighter for a stronger ripple.
    void SetDimLine(int strength, float lastTime);
    // Sinks one unit (-y) over lastTime.
    void Down(float lastTime);
    // Back to its pool after seconds, whatever became of whoever sent it.
    void RecycleAfter(double seconds);
    static float DimAlpha(int strength);

    float alpha() const;
    void CleanSelf() override;
    void OnDisable() override { CleanSelf(); }
    void Clean() { CleanSelf(); }

private:
    Routine Fade(float alpha, float hold, bool loop);
    Routine Expire(double seconds);
    void SetAlpha(float alpha);

    RoutineHandle fade_;
    RoutineHandle life_;
};

}  // namespace qv
