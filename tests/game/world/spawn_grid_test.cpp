/*
 * Pins down the grid of cells a spawn manager keeps round the bird: how positions become cells,
 * which cells a pass makes and when, which ones it gives back and how they are used again. Gen
 * queues cells with a delay that grows with their distance, Clean drops those outside the block,
 * and CubesUpdate brings the block up to date after the bird has moved. With cells of 50 units the
 * block is three columns by five rows. Most cases drive a disabled manager by hand; the last lets
 * one start and run its own passes.
 */
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

#include "game/frame/prefab_path.hpp"
#include "game/world/spawn_cube.hpp"
#include "game/world/spawn_cube_managers.hpp"
#include "world_fixture.hpp"

namespace qv::test {
namespace {

class SpawnGridTest : public WorldTest {
protected:
    // Registers bare cells under the real paths: they carry a SpawnCube and place nothing, so only
    // the grid itself is tested.
    SpawnGridTest() {
        for (std::string_view path : {PrefabPath::spawnCubeGenAm, PrefabPath::spawnCubeGenAmEmpty, PrefabPath::zenAmbCube}) {
            RegisterTemplate<SpawnCube>(std::string(path));
        }
    }

    // A manager that makes no passes of its own (it never starts): the test drives it.
    template <class M = SpawnCubeGenManager>
    M* Manager(int startArea = 0) {
        GameObject* o = engine.CreateObject("Grid");
        auto* m = o->AddComponent<M>();
        // Zero switches the start area off; otherwise cells near the origin would be withheld in
        // tests that are not about it.
        m->init_null_size = startArea;
        m->SetEnabled(false);
        return m;
    }

    // Copies the keys into an ordered set, so comparisons do not depend on the order of the
    // manager's own container.
    static std::set<std::pair<int, int>> Cells(const BaseSpawnCubeManager& m) {
        std::set<std::pair<int, int>> out;
        for (const auto& [pos, cube] : m.cubers()) out.emplace(pos.x, pos.y);
        return out;
    }
};

TEST(V2PairTest, TextEqualityAndHash) {
    const V2Pair p(3, -2);
    // Whole numbers are printed with one decimal.
    EXPECT_EQ(p.ToString(), "(3.0, -2.0)");
    EXPECT_EQ(p, V2Pair(3, -2));
    EXPECT_FALSE(p == V2Pair(-2, 3));
    // In steps: -2 << 2 is -8, and 3 XOR -8 is -5.
    EXPECT_EQ(p.GetHashCode(), -5);  // 3 XOR (-2 << 2)
    V2Pair withOffset(3, -2);
    withOffset.pos4RiddleCube = {7, 7};
    EXPECT_EQ(withOffset, p) << "the riddle offset is no part of equality";
    // The lookup succeeds only if the hash leaves out the riddle offset as equality does.
    std::unordered_map<V2Pair, int> byCell{{p, 1}};
    EXPECT_EQ(byCell.count(withOffset), 1u);
    // The limits must print exactly; going through a 32-bit float would turn 2147483647 into
    // 2147483648.
    EXPECT_EQ(V2Pair(INT32_MIN, INT32_MAX).ToString(), "(-2147483648.0, 2147483647.0)");
}

TEST_F(SpawnGridTest, PositionsRoundToTheNearestCellTiesToEven) {
    auto* m = Manager();
    // With cells of 50, 25 is 0.5 and goes to 0, 75 is 1.5 and goes to 2, 125 is 2.5 and goes to
    // 2. Rounding halves away from zero would give 1, 2 and 3.
    const std::pair<float, int> cases[] = {{25, 0},  {75, 2},   {-25, 0}, {125, 2}, {-75, -2},
                                           {26, 1},  {24.9f, 0}, {-26, -1}, {0, 0},   {1e6f, 20000}};
    for (const auto& [coordinate, cell] : cases) {
        EXPECT_EQ(m->GetPosNo({coordinate, 0}).x, cell) << coordinate;
        EXPECT_EQ(m->GetPosNo({0, coordinate}).y, cell) << coordinate;
    }
}

TEST_F(SpawnGridTest, AGenerationPassMakesTheFifteenCellsNearestFirst) {
    auto* m = Manager();
    PutBird(0, 500);  // cell (0, 10)
    m->Gen();
    // Frames of 5 ms show when each cell's delay ran out.
    std::map<std::pair<int, int>, double> madeAt;
    // Sixty frames make 0.3 s, well past the longest delay of 0.16 s.
    for (int i = 0; i < 60; ++i) {
        Frames(1, 0.005);
        // try_emplace keeps the first time a cell was seen; later frames do not overwrite it.
        for (const auto& cell : Cells(*m)) madeAt.try_emplace(cell, engine.time().time);
    }
    ASSERT_EQ(madeAt.size(), 15u);
    for (const auto& [cell, time] : madeAt) {
        const auto [x, y] = cell;
        ASSERT_TRUE(x >= -1 && x <= 1 && y >= 8 && y <= 12) << x << "," << y;
        // Each column away costs 0.1 s and each row 0.03 s: cell (1, 12) waits 0.1 + 0.06 = 0.16
        // s. A cell may come up to one frame of 5 ms late, but not early.
        const double delay = std::abs(x) * 0.1 + std::abs(y - 10) * 0.03;
        EXPECT_GE(time, delay - 1e-6) << x << "," << y;
        EXPECT_LE(time, delay + 0.0051) << x << "," << y;
    }
    EXPECT_NEAR((madeAt[{0, 10}]), 0.005, 1e-6) << "the bird's own cell comes the next frame";
    EXPECT_GT((madeAt[{1, 12}]), 0.155);
}

TEST_F(SpawnGridTest, InstantMakesTheWholeBlockTheNextFrame) {
    auto* m = Manager();
    PutBird(0, 500);
    // The flag is static and so holds for all managers. It drops the delays but not the queue.
    BaseSpawnCubeManager::instant = true;
    m->Gen();
    EXPECT_TRUE(m->cubers().empty()) << "even no delay waits for the next frame";
    Frames(1);
    EXPECT_EQ(m->cubers().size(), 15u);
}

TEST_F(SpawnGridTest, CellsJustOutsideTheBlockAreCleanedAndTheEdgeStays) {
    auto* m = Manager();
    PutBird(0, 500);
    // Round cell (0, 10) the block keeps columns -1 to 1 and rows 8 to 12. Each pair holds a cell
    // and whether it is out: (1, 12) is a corner and stays, (0, 13) is one row too far.
    const std::pair<V2Pair, bool> cases[] = {{{2, 10}, true},  {{1, 12}, false}, {{0, 13}, true},
                                             {{-1, 8}, false}, {{0, 7}, true},   {{-2, 10}, true}};
    for (const auto& [pos, out] : cases) {
        m->GenCubeAndAdd(pos);
        EXPECT_EQ(m->Judge4Clean(*m->cubers().at(pos).Get()), out) << pos.ToString();
    }
    // Fetched before Clean, which drops the entry at once, while the object itself goes back to
    // the pool a frame later.
    SpawnCube* leaving = m->cubers().at({2, 10}).Get();
    m->Clean();
    EXPECT_EQ(Cells(*m), (std::set<std::pair<int, int>>{{1, 12}, {-1, 8}}));
    EXPECT_TRUE(leaving->gameObject().activeSelf()) << "returned only the next frame";
    Frames(1);
    EXPECT_TRUE(pool->FindPool(PrefabPath::spawnCubeGenAm)->Stores(leaving->gameObject()));
}

TEST_F(SpawnGridTest, TheStartAreaIsLeftEmptyWhileTheBirdIsNearIt) {
    auto* m = Manager(3);
    PutBird(0, 0);
    for (int x = -3; x <= 3; ++x) {
        for (int y = -3; y <= 3; ++y) {
            // A size of 3 withholds cells less than 3 away on both axes: the inner 25 of these 49,
            // not the ring at distance 3.
            const bool inArea = std::abs(x) <= 2 && std::abs(y) <= 2;
            EXPECT_EQ(m->addIfAbsent(x, y, 0), !inArea) << x << "," << y;
        }
    }
    PutBird(0, 1000);  // far from the area: its cells are made as any other
    EXPECT_TRUE(m->addIfAbsent(0, 0, 0));

    // The default start area reaches everywhere: only the 600-unit reach decides.
    auto* withDefault = Manager(INT_MAX);
    PutBird(0, 0);
    // Cells are withheld strictly below 600 units: (0, 12) at exactly 600 is made, (8, 8) at 400
    // times the root of 2 is not, and (9, 9) at about 636 is.
    EXPECT_FALSE(withDefault->addIfAbsent(0, 11, 0));  // centre 550 away
    EXPECT_TRUE(withDefault->addIfAbsent(0, 12, 0));   // 600 away
    EXPECT_FALSE(withDefault->addIfAbsent(8, 8, 0));   // 566 away
    EXPECT_TRUE(withDefault->addIfAbsent(9, 9, 0));
    auto* nearBlock = Manager(INT_MAX);
    // The farthest cell of the block is about 112 units from the bird, well inside the reach, so
    // all fifteen are withheld.
    nearBlock->Gen();
    Frames(10);
    EXPECT_TRUE(nearBlock->cubers().empty()) << "with the defaults no cell of the block is ever made";
}

TEST_F(SpawnGridTest, TheAmbientCellAtTheBirdIsTheEmptyVariant) {
    auto* m = Manager();
    PutBird(0, 500);
    // The bird is in row 10, so of these two neighbours only the first is swapped for the empty
    // variant.
    m->GenCubeAndAdd({0, 10});
    m->GenCubeAndAdd({0, 11});
    EXPECT_EQ(m->cubers().at({0, 10})->gameObject().name(), PrefabPath::spawnCubeGenAmEmpty);
    EXPECT_EQ(m->cubers().at({0, 11})->gameObject().name(), PrefabPath::spawnCubeGenAm);

    // Another layer's cells are never swapped.
    auto* other = Manager<SpawnCubeGenManager>();
    other->prefabPath = std::string(PrefabPath::zenAmbCube);
    other->GenCubeAndAdd({0, 10});
    EXPECT_EQ(other->cubers().at({0, 10})->gameObject().name(), PrefabPath::zenAmbCube);
}

TEST_F(SpawnGridTest, CellsArePlacedAtTheLayersHeightAndSizedToItsCells) {
    auto* m = Manager();
    m->CubeSize = 400;
    m->transform().SetPosition({0, 0, 120});
    // Column -1 and row 3 times 400 give x = -400 and y = 1200; the height 120 comes from the
    // manager's own position.
    m->GenCubeAndAdd({-1, 3});
    SpawnCube* cube = m->cubers().at({-1, 3}).Get();
    EXPECT_EQ(cube->transform().position(), glm::vec3(-400, 1200, 120));
    EXPECT_EQ(cube->CubeSize, 400);
    EXPECT_EQ(cube->manager(), m);
    EXPECT_EQ(&cube->transform().parent()->gameObject(), &m->gameObject());
}

TEST_F(SpawnGridTest, TheFlowPathKeepsTheStartColumnWhereverTheBirdIs) {
    auto* m = Manager<FlowPosSpawnCubeManager>();
    PutBird(300, 500);  // column 6, row 10
    m->Gen();
    // One frame has to bring all five rows, the outer ones included.
    Frames(1);
    EXPECT_EQ(Cells(*m), (std::set<std::pair<int, int>>{{0, 8}, {0, 9}, {0, 10}, {0, 11}, {0, 12}}));
    EXPECT_FALSE(m->Judge4Clean(*m->cubers().at({0, 12}).Get()));
    // The kept rows move to 9 to 13, so row 8 is out and row 9 is the new edge. The bird's column
    // is now -18 and makes no difference.
    PutBird(-900, 550);  // row 11: row 8 falls behind, the column still plays no part
    EXPECT_TRUE(m->Judge4Clean(*m->cubers().at({0, 8}).Get()));
    EXPECT_FALSE(m->Judge4Clean(*m->cubers().at({0, 9}).Get()));
}

TEST_F(SpawnGridTest, DestroyingTheManagerStopsEverythingStillWaiting) {
    auto* m = Manager();
    PutBird(0, 500);
    m->Gen();
    // One waiting routine for each cell of the block.
    EXPECT_EQ(m->pendingRoutines(), 15u);
    m->CubesUpdate();
    m->CubesUpdate();  // a second crossing in the same step
    // Goes while the cells of the pass and of both updates are still waiting; the ten frames after
    // it would let them run out.
    engine.DestroyImmediate(&m->gameObject());
    Frames(10);
    // No pool for this path means that not a single cell was taken, not just that none is left.
    EXPECT_EQ(pool->FindPool(PrefabPath::spawnCubeGenAm), nullptr) << "no cell was made after the manager went";
}

TEST_F(SpawnGridTest, StartedManagersPassEveryFewSecondsAndTheDetectorBringsTheBlockUpToDate) {
    GameObject* o = engine.CreateObject("Grid");
    auto* m = o->AddComponent<SpawnCubeGenManager>();
    m->init_null_size = 0;
    PutBird(0, 500);
    Frames(1);  // start
    EXPECT_TRUE(m->cubers().empty());
    // Long enough for the first pass and its longest delay of 0.16 s.
    Seconds(0.3);
    EXPECT_EQ(m->cubers().size(), 15u) << "the first pass follows the start";

    PutBird(0, 1000);  // far ahead: nothing happens until a pass or the detector
    // Shorter than the pause between passes, so the block must still be the old one.
    Seconds(0.5);
    EXPECT_EQ(Cells(*m).count({0, 20}), 0u);
    // The rows go from 8 to 12 over to 18 to 22 with no overlap, so all fifteen entries change
    // hands, the hardest case for reusing them.
    m->CubesUpdate();
    Seconds(0.3);
    const auto cells = Cells(*m);
    EXPECT_EQ(cells.size(), 15u);
    EXPECT_EQ(cells.count({0, 20}), 1u);
    EXPECT_EQ(cells.count({0, 10}), 0u);
    // The new cells went in through the entries of the cells left behind: each is found under its
    // own coordinate and holds its own cell.
    for (const auto& [x, y] : cells) {
        const V2Pair pos(x, y);
        ASSERT_EQ(m->cubers().count(pos), 1u) << pos.ToString();
        SpawnCube* cube = m->cubers().at(pos).Get();
        ASSERT_NE(cube, nullptr) << pos.ToString();
        EXPECT_EQ(cube->cubePos(), pos);
        EXPECT_TRUE(cube->gameObject().activeSelf()) << pos.ToString();
    }
}

}  // namespace
}  // namespace qv::test
