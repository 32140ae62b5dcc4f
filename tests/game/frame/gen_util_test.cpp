#include "game/frame/gen_util.hpp"
#include "game/frame/game_util.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/frame/recycling_helpers.hpp"
#include "pool_fixture.hpp"

namespace qv::test {
namespace {

class GenUtilTest : public PoolFixture {
protected:
    GenUtilTest() {
        for (std::string_view path : {PrefabPath::coin, PrefabPath::dropSound, PrefabPath::pylonWave,
                                      PrefabPath::pylonWaveSound, PrefabPath::collectWave, PrefabPath::guardElf}) {
            RegisterTemplate(std::string(path));
        }
    }
};

TEST_F(GenUtilTest, EffectsGoUnderTheHolderAtTheirWorldPlace) {
    GameObject* holder = engine.CreateObject("ObjectHolder");
    holder->transform().SetPosition({0, 100, 0});
    GameObject* wave = GenUtil::CollectWave({5, 150, 2});
    EXPECT_EQ(wave->name(), PrefabPath::collectWave);
    EXPECT_EQ(wave->transform().parent(), &holder->transform());
    EXPECT_EQ(wave->transform().position(), glm::vec3(5, 150, 2));

    GameObject* spot = engine.CreateObject("spot");
    spot->transform().SetPosition({1, 2, 3});
    GameObject* gem = GenUtil::GenCoin(spot->transform());
    EXPECT_EQ(gem->transform().position(), glm::vec3(1, 2, 3));
    ASSERT_NE(pool->FindPool(PrefabPath::dropSound), nullptr) << "a gem drops with its sound";

    GameObject* elf = GenUtil::GenYellowElf(spot->transform());
    EXPECT_EQ(elf->transform().parent(), &spot->transform());
    EXPECT_EQ(elf->transform().localPosition(), glm::vec3(0));
}

TEST_F(GenUtilTest, APylonWaveKnowsItsOwnerOnlyForOneUse) {
    engine.CreateObject("ObjectHolder");
    GameObject* pylon = engine.CreateObject("pylon");
    GameObject* wave = GenUtil::GenPylonWave({0, 0, 0}, pylon);
    EXPECT_EQ(wave->GetComponent<OwnerHolder>()->GetOwner(), pylon);
    EXPECT_NE(pool->FindPool(PrefabPath::pylonWaveSound), nullptr);

    pool->RecycleObj(wave);
    wave->GetComponent<OwnerHolder>()->CleanSelf();
    GameObject* again = GenUtil::GenPylonWave({0, 0, 0}, nullptr);
    ASSERT_EQ(again, wave);
    EXPECT_EQ(again->GetComponents<OwnerHolder>().size(), 1u);
    EXPECT_EQ(again->GetComponent<OwnerHolder>()->GetOwner(), nullptr);
}

TEST_F(GenUtilTest, WithoutAHolderTheyStandAtTheTopOfTheScene) {
    GameUtil::ForgetCached();
    GameObject* wave = GenUtil::CollectWave({0, 7, 0});
    EXPECT_EQ(wave->transform().parent(), nullptr);
    EXPECT_EQ(wave->transform().position(), glm::vec3(0, 7, 0));
}

TEST_F(GenUtilTest, AHelperWhoseTemplateIsMissingFailsNamingIt) {
    try {
        GenUtil::GenSwamp({});
        FAIL() << "expected a ResourceError";
    } catch (const ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find(PrefabPath::swamp), std::string::npos);
    }
}

}  // namespace
}  // namespace qv::test
