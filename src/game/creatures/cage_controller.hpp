#pragma once
#include <array>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/frame/callback_list.hpp"

namespace qv {

// A cage, on a child of the cage's root. Each time it is enabled it decides whether it is a
// normal cage or, now and then while the flock is small, an adventure cage that frees a whole
// flock; a day-change cage (type 2) is set by its template. Opening it frees what it holds and
// sends the cage back to the pool.
class CageController : public Component {
public:
    static constexpr int normal = 0;
    static constexpr int adventure = 1;
    static constexpr int dayChange = 2;
    static constexpr int adventureChance = 10;        // percent
    static constexpr int adventureFlockBelow = 6;     // companions
    static constexpr int adventureFlockAtMost = 4;    // companions above which a flock is not freed

    int type = normal;
    std::array<ObjectRef, 3> gos;  // one look per type

    // The interface picks a random time of day here.
    static inline CallbackList<> randomDayAsked;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    void UpdateShow();
    void GenNormal(Collider& other);
    void GenAdv(Collider& other);
    void GenRnd(Collider& other);

private:
    // What every opened cage does after its own effect.
    void Open();
};

}  // namespace qv
