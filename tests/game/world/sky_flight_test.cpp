#include <set>

#include "content/physics_layers.hpp"
#include "content/world/world_layers.hpp"
#include "content/world/world_templates.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/scene_const.hpp"
#include "game/frame/tag_constant.hpp"
#include "game/world/cells_state.hpp"
#include "world_fixture.hpp"

namespace qv::test {
namespace {

constexpr float kBoostSpeed = 96;
// Ten minutes of flight run five times faster than real time: one physics step of 0.1 s a frame.
constexpr double kTimeScale = 5;
constexpr double kStep = 0.02;

// The Journey's sky layers round a bird with its ambience detector, flying by hand.
class SkyFlightTest : public WorldTest {
protected:
    SkyFlightTest() {
        RegisterWorldTemplates(engine.resources());
        body = bird->AddComponent<Rigidbody>();
        body->drag = 0;
        body->angularDrag = 0;
        GameObject* detector = engine.CreateObject("AmbDetector", &bird->transform());
        detector->SetTag(std::string(TagConstant::AmbDetector));
        detector->SetLayer(PhysicsLayers::ambience);
        auto* sphere = detector->AddComponent<SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = 1;
        GiveWispKinds({std::string(PrefabPath::ghost0), std::string(PrefabPath::ghost1),
                       std::string(PrefabPath::ghost2), std::string(PrefabPath::ghost3)});
        BuildWorldLayers(engine, SceneConst::voyage);
    }

    static std::set<std::pair<int, int>> Cells(const nlohmann::json& list) {
        std::set<std::pair<int, int>> out;
        for (const auto& c : list) out.emplace(c[0].get<int>(), c[1].get<int>());
        return out;
    }
    size_t Live() const {
        size_t n = 0;
        engine.ForEachObject([&](const GameObject& o) { n += o.activeInHierarchy(); });
        return n;
    }

    Rigidbody* body = nullptr;
};

TEST_F(SkyFlightTest, TheFirstPassMakesTheBlockRoundTheBirdLessTheStartArea) {
    Seconds(0.5);
    const nlohmann::json cells = CellsState();
    // Rows within one cell of the start are kept clear while the bird is near them.
    EXPECT_EQ(Cells(cells["SpawnCubeGenManager"]),
              (std::set<std::pair<int, int>>{{-1, -2}, {0, -2}, {1, -2}, {-1, 2}, {0, 2}, {1, 2}}));
    // The event layer's start cell is withheld, the scenery layers have no start area.
    EXPECT_EQ(cells["EventsManager"].size(), 20u);
    EXPECT_EQ(cells["NearClouds"].size(), 15u);
    EXPECT_EQ(cells["FarClouds"].size(), 15u);
}

TEST_F(SkyFlightTest, TenMinutesAtBoostSpeedStayBounded) {
    Seconds(0.5);
    body->velocity = {0, kBoostSpeed, 0};
    engine.time().timeScale = kTimeScale;
    Seconds(240, kStep);
    const size_t liveAt4 = Live();
    const size_t objectsAt4 = engine.ObjectCount();
    Seconds(360, kStep);
    EXPECT_NEAR(bird->transform().position().y, kBoostSpeed * 600, kBoostSpeed * 2);

    const nlohmann::json cells = CellsState();
    const int row = int(std::lround(bird->transform().position().y / 50));
    for (const auto& [name, list] : cells.items()) {
        EXPECT_LE(list.size(), 30u) << name;
    }
    // The near block follows the bird: every cell within two rows, none left behind.
    for (const auto& [x, y] : Cells(cells["SpawnCubeGenManager"])) {
        EXPECT_LE(std::abs(y - row), 3) << x << "," << y;
    }
    EXPECT_GE(cells["SpawnCubeGenManager"].size(), 12u);

    // Nothing is destroyed in flight, so every object there is has been made by a pool once: the
    // pools grow only to the busiest moment so far, and that hardly moves after the first minutes
    // (3 % from minute 4 to minute 10 with this seed).
    EXPECT_LE(Live(), liveAt4 * 5 / 4) << "live objects";
    EXPECT_LE(engine.ObjectCount(), objectsAt4 * 11 / 10) << "pooled and live objects";
    EXPECT_EQ(engine.errorCount(), 0) << engine.lastError();
}

}  // namespace
}  // namespace qv::test
