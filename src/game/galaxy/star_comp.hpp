#pragma once
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/frame/async_util.hpp"
#include "game/frame/math_util_obj.hpp"

namespace qv {

class GalaxyRiddleManager;
class StarCompHolder;

// One star of a galaxy: its ball, and its children on rings round it. Spinning a star turns its
// rings, so the children orbit it.
class StarComp : public Component {
public:
    static constexpr int maxDepth = 4;  // stars this deep get no children
    // The most children a star gets: 15 at depth 3 (⌊0.8³ × 5 × 1.2¹⁰⌋), fewer above.
    static constexpr int mostChildren = 15;
    static constexpr std::array<float, 5> _cluster_grade_dic = {0.618034f, 0.6816901f, 0.5f, 0.6666667f, 0.75f};

    int depth = 0;
    int idx = 0;
    int childNum = 0;
    float displayScale = 1;
    float orbitShift = 0;
    float _cluster_grade = 0;
    std::vector<Ref<StarComp>> childs;
    RoutineList general;
    RoutineList rotation;

    // Builds this star and, depth first, its children, drawing from the holder's source.
    void SetAndGen(int depth, int idx, float orbitShift, StarCompHolder* holder, float parent_grade);
    // Starts this star spinning and, each after a random 0 to 8 s, its children (recursively).
    void RotateRandom();
    float SpinSpeed() const;
    StarCompHolder* GetHolder() const { return _StarCompHolder.Get(); }

    void Awake() override;
    void OnDisable() override;

    // The exponent of a child ring's orbit shift at this depth, by the parity of the name hash.
    static int OrbitExponent(int uniq, int depth);
    // The width of the ring of child i round a star of depth d.
    static float RingWidth(int depth, int i);

private:
    Ref<StarCompHolder> _StarCompHolder;
};

// One galaxy, built wholly from its name: the hash of the name seeds the source that decides
// every star, orbit and ring, and (through the riddle manager on the same object) every riddle.
class StarCompHolder : public Component {
public:
    // Room for the stars of the largest galaxy of a thousand names (242), kept as the pool
    // reuses the holder, so that building a galaxy ahead allocates no list.
    static constexpr size_t starsReserved = 256;

    int uniq = 0;
    std::string galaxyName;
    Ref<StarComp> starComp;
    std::optional<MathUtilObj> mathUtil;
    // Every star with its ball, in creation order.
    std::vector<std::pair<Ref<StarComp>, ObjectRef>> stars;
    std::vector<ObjectRef> gos;
    double lastShineTime = 0;
    double interShineTime = 0;
    float shineWeight = 1;

    // Names the galaxy now and builds it the next frame.
    void GenByName(const std::string& name);
    // The build itself (the frame after GenByName).
    void GenAfterName();
    GalaxyRiddleManager* galaxyRiddleManager() const;
    int MaxDepth() const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void UpdateShine();
    RoutineHandle pendingBuild_;
};

}  // namespace qv
