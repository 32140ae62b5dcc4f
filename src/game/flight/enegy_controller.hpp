#pragma once
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "game/creatures/companion_bird.hpp"

namespace qv {

// The bird's energy: whole points up to the bought energy level and a part point that fills by
// 0.01 every second (a whole point a second inside a wind highway). Skills spend whole points.
class EnegyController : public Component, public IEnegyDots {
public:
    int m_enegy = 0;
    float dotEnegy = 0;
    RoutineHandle scheduleTask;

    void OnEnable() override;
    void OnDestroy() override { scheduleTask.Stop(); }

    void increaseDot();
    void addDot(float add) override;
    void Charge(int n);
    // Spends n points; with too few the energy empties, the notice shows and false is returned.
    bool Consume(int n);

    int GetEnegy() const { return m_enegy; }
    int GetMaxEnegy() const;
    float GetEnegyWithDot() const { return float(m_enegy) + dotEnegy; }
    float GetEnegyRatio(float offset) const;
};

}  // namespace qv
