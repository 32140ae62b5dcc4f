/*
 * Draws a galaxy's crystal puzzles as plain data, then scrambles them. PrepareLayout draws a kind
 * and hands over to a shape builder, which places the crystals, sizes nbs to match and only then
 * links them, since AddNb indexes nbs by crystal. Scramble starts with every crystal lit and
 * darkens some through Press. The randomness comes from the mathUtil passed in, so a draw added,
 * dropped or moved changes what the same seed yields from there on.
 */
#include "game/galaxy/riddle_layout.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "game/frame/constant.hpp"
#include "game/frame/math_util_obj.hpp"

namespace qv {

namespace {

// Below lo gives lo, else above hi gives hi: with hi below lo the upper bound wins.
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

glm::vec3 InCircle(const MathUtilObj& mathUtil, float scale) {
    const glm::vec2 p = mathUtil.RndInCircle() * scale;
    return {p.x, p.y, 0};
}

// Each crystal links both ways to its nbNum nearest others (the first in distance order is itself).
void BuildRelation(RiddleLayout& layout, int nbNum) {
    const int n = int(layout.size());
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Refilled for each crystal: the sort is stable, so without this a tie in distance would
        // be settled by the previous crystal's order instead of by index.
        std::iota(order.begin(), order.end(), 0);
        const glm::vec3 at = layout.positions[size_t(i)];
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return glm::distance(at, layout.positions[size_t(a)]) < glm::distance(at, layout.positions[size_t(b)]);
        });
        // As links go both ways, a crystal picked by several others ends up with more than nbNum
        // of them; k < n stops early when there are too few crystals.
        for (int k = 1; k <= nbNum && k < n; ++k) layout.AddNb(i, order[size_t(k)], true);
    }
}

}  // namespace

void RiddleLayout::AddNb(int a, int b, bool both) {
    // A self-link would make Press flip the crystal twice and so leave it unchanged.
    if (a == b) return;
    auto& list = nbs[size_t(a)];
    if (std::find(list.begin(), list.end(), b) == list.end()) list.push_back(b);
    // Passing false ends the recursion after this one mirrored link.
    if (both) AddNb(b, a, false);
}

void RiddleLayout::Press(std::vector<bool>& lit, int i) const {
    lit[size_t(i)] = !lit[size_t(i)];
    for (int n : nbs[size_t(i)]) lit[size_t(n)] = !lit[size_t(n)];
}

int RiddleKind(const MathUtilObj& mathUtil, bool firstGalaxy, int cnt) {
    // Range leaves out its upper bound, so a is 0 to 4; with cnt 2, draws of 2, 3 and 4 all give
    // kind 2. The first galaxy draws too, which keeps the later sequence independent of
    // firstGalaxy.
    const int a = mathUtil.Range(0, 5);
    return firstGalaxy ? 0 : std::min(a, cnt);
}

RiddleLayout TypeOne(const MathUtilObj& mathUtil, int cnt) {
    RiddleLayout layout;
    int x = mathUtil.Range(2, 5);
    const int y = mathUtil.Range(2, 5);
    // Only 2 and 2 sum to 4 or less; x then becomes 4, the one value this range can give.
    if (x + y <= 4) x = mathUtil.Range(4, 5);
    layout.XSize = Clamp(x, 2, cnt + 1);
    layout.YSize = Clamp(layout.XSize, 2, cnt + 1);
    for (int i = 0; i < layout.XSize; ++i) {
        for (int j = 0; j < layout.YSize; ++j) {
            // Centred on the origin: three columns lie at -25, 0 and 25.
            layout.positions.push_back({(float(i) - float(layout.XSize - 1) / 2) * RiddleLayout::SCALE_SIZE,
                                        (float(j) - float(layout.YSize - 1) / 2) * RiddleLayout::SCALE_SIZE, 0});
        }
    }
    layout.nbs.resize(layout.size());
    const int n = int(layout.size());
    for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n; ++b) {
            // Side neighbours are 25 apart and diagonal ones about 35.4, so only the former pass;
            // the 0.1 absorbs rounding. The loops meet each pair in both orders, hence the one-way
            // link.
            if (a != b && glm::distance(layout.positions[size_t(a)], layout.positions[size_t(b)]) <
                              RiddleLayout::SCALE_SIZE + 0.1f) {
                layout.AddNb(a, b, false);
            }
        }
    }
    return layout;
}

RiddleLayout TypeTwo(const MathUtilObj& mathUtil, bool needSide) {
    RiddleLayout layout;
    const int dotNum = mathUtil.Range(6, 10);
    for (int i = 0; i < dotNum; ++i) layout.positions.push_back(InCircle(mathUtil, 1));
    layout.nbs.resize(layout.size());
    BuildRelation(layout, needSide ? 1 : 2);
    // The links stay as drawn while the crystals move onto the ring, so they cross it.
    std::vector<float> keys(static_cast<size_t>(dotNum));
    // Sorting the indices by random keys shuffles which crystal gets which place on the ring.
    for (float& k : keys) k = mathUtil.RangeF(0, 1);
    std::vector<int> ring(static_cast<size_t>(dotNum));
    std::iota(ring.begin(), ring.end(), 0);
    std::stable_sort(ring.begin(), ring.end(), [&](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
    // Growing the radius with the count keeps ring neighbours about 30 apart: 6 crystals sit at
    // radius 30, 9 at radius 45.
    const float radius = 5.0f * float(dotNum);
    for (int k = 0; k < dotNum; ++k) {
        const float theta = glm::radians(float(k) * 360.0f / float(dotNum));
        layout.positions[size_t(ring[size_t(k)])] = {radius * std::cos(theta), radius * std::sin(theta), 0};
    }
    if (needSide) {
        for (int k = 0; k < dotNum; ++k) {
            const int self = ring[size_t(k)];
            // Adding dotNum keeps the index from going negative at k = 0. Each neighbour adds its
            // own link on its turn, and AddNb drops those already drawn.
            layout.AddNb(self, ring[size_t((k + dotNum - 1) % dotNum)], false);
            layout.AddNb(self, ring[size_t((k + 1) % dotNum)], false);
        }
    }
    return layout;
}

RiddleLayout TypeThree(const MathUtilObj& mathUtil) {
    RiddleLayout layout;
    const int num = mathUtil.Range(4, 8);
    const int nbNum = mathUtil.Range(2, 4);
    // Attempts that find no free place make a smaller riddle rather than fail.
    const float scale = float(num * 5);
    for (int attempt = 0; attempt < 100 && int(layout.size()) < num; ++attempt) {
        const glm::vec3 p = InCircle(mathUtil, scale);
        const bool free = std::all_of(layout.positions.begin(), layout.positions.end(), [&](const glm::vec3& q) {
            return glm::distance(p, q) >= float(Constant::NearRiddleCubeDis);
        });
        if (free) layout.positions.push_back(p);
    }
    layout.nbs.resize(layout.size());
    BuildRelation(layout, nbNum);
    return layout;
}

RiddleLayout PrepareLayout(const MathUtilObj& mathUtil, bool firstGalaxy, int cnt) {
    const int kind = RiddleKind(mathUtil, firstGalaxy, cnt);
    RiddleLayout layout;
    switch (kind) {
        case 2: layout = TypeTwo(mathUtil, false); break;
        case 3: layout = TypeTwo(mathUtil, true); break;
        case 4: layout = TypeThree(mathUtil); break;
        default: layout = TypeOne(mathUtil, cnt); break;
    }
    // Set last, because the assignments above replace the whole layout, kind included.
    layout.kind = kind;
    return layout;
}

RiddleScramble Scramble(const RiddleLayout& layout, const MathUtilObj& mathUtil) {
    const int count = int(layout.size());
    RiddleScramble s{std::vector<bool>(size_t(count), true), {}};
    // With no crystals the all-lit test below would hold and press a crystal that does not exist.
    if (count == 0) return s;
    auto press = [&] {
        const int i = mathUtil.Range(0, count);
        layout.Press(s.lit, i);
        s.presses.push_back(i);
    };
    for (int k = 0; k < count / 2; ++k) press();
    // A riddle of one crystal is not scrambled above; this darkens it.
    if (std::all_of(s.lit.begin(), s.lit.end(), [](bool b) { return b; })) press();
    return s;
}

}  // namespace qv
