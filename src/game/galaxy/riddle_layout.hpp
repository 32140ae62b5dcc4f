#pragma once
#include <vector>

#include <glm/vec3.hpp>

namespace qv {

class MathUtilObj;

// A riddle's crystals before they exist as scene objects: where each lies under its riddle and
// which crystals flip with it. Kept apart from the objects so the rules of each kind and the
// scrambling can be checked on their own.
struct RiddleLayout {
    static constexpr float SCALE_SIZE = 25;  // crystal spacing of a grid riddle

    int kind = 0;  // 0 and 1 grid, 2 ring, 3 ring with sides, 4 scatter
    int XSize = 0, YSize = 0;  // a grid riddle's size
    std::vector<glm::vec3> positions;
    std::vector<std::vector<int>> nbs;  // nbs[i]: the crystals that flip with crystal i (never i)

    size_t size() const { return positions.size(); }
    // A link from a to b (never to itself, never twice); with both, from b to a as well.
    void AddNb(int a, int b, bool both);
    // Crystal i pressed: it flips, and every crystal it links to.
    void Press(std::vector<bool>& lit, int i) const;
};

// The riddle's kind: a is drawn first; the first galaxy always poses grid riddles, the others
// grow harder with the galaxies met (cnt).
int RiddleKind(const MathUtilObj& mathUtil, bool firstGalaxy, int cnt);

// The three shapes; each draws from mathUtil in the order the riddle is built.
RiddleLayout TypeOne(const MathUtilObj& mathUtil, int cnt);
RiddleLayout TypeTwo(const MathUtilObj& mathUtil, bool needSide);
RiddleLayout TypeThree(const MathUtilObj& mathUtil);
// The kind drawn, then its shape.
RiddleLayout PrepareLayout(const MathUtilObj& mathUtil, bool firstGalaxy, int cnt);

// Random presses that leave the riddle unsolved; pressing the same crystals again solves it,
// since every press is its own inverse and presses commute.
struct RiddleScramble {
    std::vector<bool> lit;
    std::vector<int> presses;
};
RiddleScramble Scramble(const RiddleLayout& layout, const MathUtilObj& mathUtil);

}  // namespace qv
