#include <cmath>
#include <memory>

#include <glm/gtc/constants.hpp>

#include "app/game_setup.hpp"
#include "app/headless_fixture.hpp"
#include "app/headless_run.hpp"
#include "engine/store/sqlite_store.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/store_key.hpp"

namespace qv {
namespace {

constexpr int kRingGems = 8;

// A Journey at a fixed seed with no input: the bird flies straight north through a ring of gems
// placed on its way. It touches one; the rest are swept by the collecting rings.
class GemRunTest : public HeadlessRunFixture {
protected:
    void SetUp() override {
        HeadlessRunFixture::SetUp();
        options_.seed = 20261223;
        options_.mode = StartMode::Journey;
        options_.seconds = 12;
    }
};

void PlaceGemRingAhead(Engine& engine) {
    OnceJourneyPlays(engine, [](GameObject& bird, GameObject& holder) {
        // A ring of radius 30 whose lowest gem sits on the bird's line, 100 ahead.
        const glm::vec3 centre = bird.transform().position() + glm::vec3(0, 130, 0);
        for (int i = 0; i < kRingGems; ++i) {
            const float a = -glm::half_pi<float>() + glm::two_pi<float>() * float(i) / kRingGems;
            ObjectPool::Instance().GetObj(&holder.transform(), centre + 30.0f * glm::vec3(std::cos(a), std::sin(a), 0),
                                          PrefabPath::coin);
        }
    });
}

TEST_F(GemRunTest, FlyingThroughAGemRingPaysEveryGemIntoTheSavedAccount) {
    const GameSetUp full = GameSetUpFor(options_, input_);
    ASSERT_EQ(RunHeadless(options_, input_, [&](Engine& engine) {
                  full(engine);
                  PlaceGemRingAhead(engine);
              }, std::nullopt),
              0);
    const nlohmann::json dump = Dump();
    EXPECT_EQ(dump["gameState"], "Playing");
    EXPECT_EQ(dump["coins"], kRingGems);
    EXPECT_EQ(dump["run"]["collect"], kRingGems);
    std::unique_ptr<SqliteStore> saved = SqliteStore::Open(*options_.dataDir / "quelvar.db");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetInt(StoreKey::crystal_cnt), kRingGems);
}

}  // namespace
}  // namespace qv
