/*
 * Places pickups, moves the bird or another taker onto them, and checks what the next physics step
 * does to the gem count, the saved count, the pool and the play record. A pickup is placed first
 * and given a frame, and then the taker arrives, so that the contact begins in a step the test
 * controls. Gems are checked for being counted once and saved, while a loose crystal, a boost and
 * an energy part each end in their own way. The last test checks the reverse case, a pile of
 * objects that must produce no contact pairs.
 */
#include <filesystem>
#include <memory>
#include <string>

#include "../progress/progress_fixture.hpp"
#include "engine/store/sqlite_store.hpp"
#include "game/creatures/attract_move.hpp"
#include "game/creatures/crystal_controller.hpp"
#include "game/creatures/pickup_bursts.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/store_key.hpp"
#include "temp_file.hpp"

namespace qv::test {
namespace {

class GemPickupTest : public ProgressTest {
protected:
    // Takes the gem from the pool, as a later activeInHierarchy of false is how the tests see that
    // it was taken.
    GameObject* Gem(glm::vec3 at) { return ObjectPool::Instance().GetObj(&holder->transform(), at, PrefabPath::coin); }
    // The bird is put down at `at`; the next physics step sees what it touches there.
    void FlyTo(glm::vec3 at) {
        bird->transform().SetPosition(at);
        Frames(1);
    }
    int Gems() const { return coins->Coins; }
};

TEST_F(GemPickupTest, AGemTakenIsSavedAtOnce) {
    const std::filesystem::path file = TempFile("gem_pickup_test.db");
    // Removes what an earlier run may have left, since the test expects a count of exactly 1 and
    // the count is read from this file.
    std::filesystem::remove(file);
    {
        std::unique_ptr<SqliteStore> save = SqliteStore::Open(file);
        ASSERT_NE(save, nullptr);
        // The manager is handed a raw pointer while the unique_ptr keeps ownership, so the
        // fixture's store has to be put back before this block ends and destroys the save.
        StoreManager::instance().UseStore(save.get());
        // Reloads the gem count from the store just put in place, so the count starts from the
        // empty file.
        coins->ReadAndPrepareData();
        GameObject* gem = Gem({0, 30, 0});
        Frames(1);
        FlyTo({0, 30, 0});
        EXPECT_FALSE(gem->activeInHierarchy()) << "the gem went back to the pool";
        // What a crash right after this frame would find: another connection reads the file.
        std::unique_ptr<SqliteStore> reopened = SqliteStore::Open(file);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->GetInt(StoreKey::crystal_cnt), 1);
        StoreManager::instance().UseStore(&store);
    }
    // Both connections were destroyed at the end of the block, so the file is no longer held open
    // when it is removed.
    std::filesystem::remove(file);
    EXPECT_EQ(CurrentPlayRecordManager::Instance().collect, 1);
}

TEST_F(GemPickupTest, OneGemTakesItsNeighbourThroughItsRing) {
    GameObject* touched = Gem({0, 30, 0});
    // At 35 units the neighbour is not taken by the bird itself, as the count of 1 right after the
    // landing shows. Its later loss must therefore come from the spreading ring.
    GameObject* neighbour = Gem({35, 30, 0});
    GameObject* far = Gem({200, 30, 0});
    Frames(1);
    FlyTo({0, 30, 0});
    EXPECT_EQ(Gems(), 1);
    EXPECT_EQ(Active(PrefabPath::collectWave4Gem), 1) << "a collecting ring spreads from the gem taken";
    // Gives the ring time to grow out to the neighbour.
    Seconds(1);
    EXPECT_FALSE(touched->activeInHierarchy());
    EXPECT_FALSE(neighbour->activeInHierarchy());
    EXPECT_TRUE(far->activeInHierarchy()) << "out of reach of every ring";
    EXPECT_EQ(Gems(), 2);
    EXPECT_EQ(store.GetInt(StoreKey::crystal_cnt), 2);
    EXPECT_EQ(CurrentPlayRecordManager::Instance().collect, 2);
}

TEST_F(GemPickupTest, TwoTakersInOneStepTakeAGemOnce) {
    GameObject* companion = engine.CreateObject("Companion");
    companion->SetTag("SmallBird0");
    companion->AddComponent<Rigidbody>()->isKinematic = true;
    companion->AddComponent<SphereCollider>()->isTrigger = true;
    // Parks the companion 80 units from the gem for the first frame. It and the bird are then both
    // moved onto the gem before one physics step, which sees two takers at once.
    companion->transform().SetPosition({0, -50, 0});
    Gem({0, 30, 0});
    Frames(1);
    companion->transform().SetPosition({0, 30, 0});
    FlyTo({0, 30, 0});
    EXPECT_EQ(Gems(), 1);
}

TEST_F(GemPickupTest, OnlyTakersTakeGems) {
    GameObject* gem = Gem({0, 30, 0});
    GameObject* stranger = engine.CreateObject("Stranger");
    // Same kinematic trigger body as the companion above, so the tag is what makes the difference
    // between a taker and a stranger.
    stranger->SetTag("Ghost");
    stranger->AddComponent<Rigidbody>()->isKinematic = true;
    stranger->AddComponent<SphereCollider>()->isTrigger = true;
    stranger->transform().SetPosition({0, 30, 0});
    Frames(2);
    EXPECT_TRUE(gem->activeInHierarchy());
    EXPECT_EQ(Gems(), 0);
}

TEST_F(GemPickupTest, ALooseCrystalGoesWhenTheBirdBumpsIntoIt) {
    GameObject* crystal = engine.CreateObject("Crystal");
    crystal->SetTag("Crystal");
    crystal->AddComponent<CrystalController>();
    crystal->AddComponent<SphereCollider>()->radius = 1;
    crystal->transform().SetPosition({0, 30, 0});
    Frames(1);
    // The bird lands half a unit off the centre, well within the crystal's radius of 1, so the two
    // overlap.
    FlyTo({0, 30.5f, 0});
    EXPECT_FALSE(crystal->activeInHierarchy());
    EXPECT_EQ(Gems(), 0) << "a crystal is no gem";
}

TEST_F(GemPickupTest, ABoostHomesOnTheBirdAndBurstsOnItsTouch) {
    GameObject* boost = ObjectPool::Instance().GetObj(&holder->transform(), {0, 80, 0}, PrefabPath::boost);
    auto* mover = boost->GetComponentInChildren<AttractMove>();
    ASSERT_NE(mover, nullptr);
    Frames(1);
    EXPECT_EQ(mover->GetTarget(), nullptr);
    // The boost was placed at y 80, so the bird now stands 30 units from it: near enough to draw
    // it, too far to touch it.
    FlyTo({0, 50, 0});
    EXPECT_EQ(mover->GetTarget(), bird) << "the bird came within the boost's reach";
    int heals = 0;
    // The handler refers to heals, which is declared first and so outlives the subscription.
    Subscription healed = BoostExplosionController::healed.Add([&heals] { ++heals; });
    // Reads the boost's position now, because it may have moved towards the bird since it was
    // placed.
    FlyTo(boost->transform().position());
    EXPECT_EQ(heals, 1);
    EXPECT_EQ(records->boost_get, 1);
    EXPECT_EQ(Active(PrefabPath::explosionBoost), 1);
    Frames(1);
    EXPECT_FALSE(boost->activeInHierarchy()) << "one frame later the boost is back in the pool";
    // Counted again a frame later: the boost heals once and does not repeat it before it returns
    // to the pool.
    EXPECT_EQ(heals, 1);
}

TEST_F(GemPickupTest, AnEnergyPartOnlyBurstsAndGoes) {
    GameObject* part = ObjectPool::Instance().GetObj(&holder->transform(), {0, 30, 0}, PrefabPath::enegyPart);
    Frames(1);
    FlyTo({0, 30, 0});
    EXPECT_FALSE(part->activeInHierarchy());
    EXPECT_EQ(Active(PrefabPath::explosionBoost), 1);
    // The text is compared as it is logged, odd spelling included, so a change to the message has
    // to be made here too.
    EXPECT_TRUE(Logged("Not supportenegy_enegy_absorb"));
}

// What a crowd leaves round the bird heeds only the bird and the gem takers: a wisp's parts, the
// pickups, a gem's ring and a cell's box, piled up out of the bird's reach, make no pair that the
// physics would carry from step to step.
TEST_F(GemPickupTest, PickupsWispsAndCellsThatIgnoreEachOtherNeverPair) {
    auto at = [this](std::string_view path, glm::vec3 where) {
        return ObjectPool::Instance().GetObj(&holder->transform(), where, path);
    };
    // The ring apart from the pickups, which it reaches (it takes the gems among them).
    const glm::vec3 spot{0, 600, 0}, ringSpot{0, -600, 0};
    for (std::string_view path : {PrefabPath::ghost0, PrefabPath::boost, PrefabPath::enegyPart, PrefabPath::coin})
        at(path, spot);
    at(PrefabPath::ghost0, ringSpot);
    at(PrefabPath::collectWave4Gem, ringSpot);
    GameObject* cell = engine.CreateObject("cell");
    cell->SetLayer(PhysicsLayers::cell);
    cell->transform().SetPosition(spot);
    auto* box = cell->AddComponent<BoxCollider>();
    box->isTrigger = true;
    // A box of side 100 reaches 50 units to each side of its centre, so it encloses the centres of
    // the pickups piled at the same spot.
    box->size = glm::vec3(100);
    Frames(2);
    EXPECT_EQ(engine.GetSystem<PhysicsWorld>()->contactPairCount(), 0u);
}

}  // namespace
}  // namespace qv::test
