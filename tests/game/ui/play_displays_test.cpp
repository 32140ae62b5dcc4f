/*
 * Flies test journeys and compares what the player sees with the state behind it: health, energy,
 * gems, distance, companions, the game over screen and a list that settles on one child. Most
 * tests start a journey, write a value straight into the object that owns it, let frames pass and
 * then read the display, since the displays follow such values as the engine ticks. Two fixtures
 * add a UI system with an input of their own: one plays a tap through it, the other calls the drag
 * handlers directly.
 */
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/flight/enegy_controller.hpp"
#include "game/frame/constant.hpp"
#include "game/frame/object_pool.hpp"
#include "game/frame/prefab_path.hpp"
#include "game/profile/upgradable_data_provider.hpp"
#include "game/progress/current_play_record_manager.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/ui/bird_energy_shows.hpp"
#include "game/ui/dec_distance_show.hpp"
#include "game/ui/gem_flash_show.hpp"
#include "game/ui/not_enough_enegy.hpp"
#include "game/ui/over_bird_display.hpp"
#include "game/ui/role_type_manager.hpp"
#include "game/creatures/small_bird_gen_manager.hpp"
#include "game/frame/color_util.hpp"
#include "game/progress/record_manager.hpp"
#include "game/progress/coin_manager.hpp"
#include "game/frame/background_init.hpp"
#include "game/ui/scroll_center.hpp"
#include "game/ui/ui_effects.hpp"
#include "game/ui/unit_rows.hpp"
#include "ui_fixture.hpp"

namespace qv::test {
namespace {

class PlayDisplaysTest : public UiTest {
protected:
    PlayerSpriteHealthManager& Health() {
        return *engine.Find("Player")->GetComponentInChildren<PlayerSpriteHealthManager>(true);
    }
    // The result is dereferenced at once, so a display of this type must already exist when this
    // is called; the tests here start their journey first.
    template <class T>
    T& Display() {
        return *engine.FindObjectOfType<T>(true);
    }
    static glm::vec4 ColorOf(Transform* t) { return t->gameObject().GetComponent<Image>()->color; }
};

TEST_F(PlayDisplaysTest, AHealthRowShowsTheLimitWithThePartUnitBetweenItsColours) {
    UpgradableDataProvider::Instance().MaxHealth = 2;
    PlayJourney();
    Health().health = 1;
    // One whole unit and half of the next: with a limit of 2, unit 0 is full, unit 1 is the part
    // unit and unit 2 lies beyond the limit, so it stays in the row but inactive.
    Health().currentDotHealth = 0.5f;
    Tick();
    HealthUIShow& row = Display<HealthUIShow>();
    const std::vector<Transform*>& units = row.transform().children();
    ASSERT_EQ(units.size(), 3u);
    EXPECT_TRUE(units[0]->gameObject().activeSelf());
    EXPECT_TRUE(units[1]->gameObject().activeSelf());
    EXPECT_FALSE(units[2]->gameObject().activeSelf());
    EXPECT_EQ(ColorOf(units[0]), row.finalColor);
    // A part of 0.5 weighs both colours equally, so their mean is expected. The tolerance allows
    // for floating-point blending.
    const glm::vec4 half = (row.darkColor + row.lightColor) * 0.5f;
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(ColorOf(units[1])[c], half[c], 1e-5f);

    // The energy bar is as long as the limit, and shows the energy against it.
    EnegyShow& bar = Display<EnegyShow>();
    EXPECT_FLOAT_EQ(bar.GetComponent<Slider>()->maxValue, float(UpgradableDataProvider::Instance().MaxEnegy));
}

TEST_F(PlayDisplaysTest, AGemDuringTheFadeRestartsTheFlash) {
    PlayJourney();
    HasCoinShow4PlayStatus& gems = Display<HasCoinShow4PlayStatus>();
    EXPECT_FLOAT_EQ(gems._image.Get()->color.a, 0.0f);
    CurrentPlayRecordManager::collectChanged.Invoke(1);
    Seconds(0.2);
    EXPECT_EQ(gems._image.Get()->color, HasCoinShow4PlayStatus::kYellow);
    EXPECT_EQ(gems.text.Get()->text, "1");
    // With the 0.2 s above, 9.2 s have passed since the gem: 5 s of full colour and 4.2 s of the 8
    // s fade. An even fade would leave an alpha of about 0.48; the wide bounds show that it is
    // under way without fixing its curve.
    Seconds(5 + 4);  // half way through the fade
    EXPECT_LT(gems._image.Get()->color.a, 0.75f);
    EXPECT_GT(gems._image.Get()->color.a, 0.25f);
    CurrentPlayRecordManager::collectChanged.Invoke(2);
    // Without a restart the image would still be about half faded here, so full yellow this soon
    // means the cycle began again.
    Seconds(0.2);
    EXPECT_EQ(gems._image.Get()->color, HasCoinShow4PlayStatus::kYellow) << "yellow and fully visible again";
    EXPECT_FLOAT_EQ(gems.text.Get()->color.a, 1.0f);
    Seconds(5 + 8 + 0.2);
    EXPECT_FLOAT_EQ(gems._image.Get()->color.a, 0.0f);
}

TEST_F(PlayDisplaysTest, FlyingSouthShowsANegativeDistance) {
    PlayJourney();
    GameObject* bird = engine.Find("Player");
    // -1234.5 is cut towards zero to -1234. Rounding down would give -1235, so the half metre
    // tells the two apart.
    bird->transform().SetPosition(glm::vec3(GameUtil::GetStartPos(), 0) + glm::vec3(0, -1234.5f, 0));
    Tick();
    EXPECT_EQ(Display<DecDistanceShow>().GetComponent<Text>()->text, "-1234m");
}

TEST_F(PlayDisplaysTest, TheTrailAndSparksFollowTheEnergyAndTheWingTipsTheHealth) {
    PlayJourney();
    GameObject* bird = engine.Find("Player");
    auto* enegy = bird->GetComponentInChildren<EnegyController>(true);
    enegy->m_enegy = 2;
    Tick();
    EXPECT_FLOAT_EQ(bird->GetComponentInChildren<TrailRenderer>(true)->time, 2.5f * 0.3f);
    EXPECT_EQ(Display<EnegyTailShow>().GetComponent<ParticleSystem>()->maxParticles, 2);

    WingHealthShow& wings = Display<WingHealthShow>();
    // The order of the cases matters, because the tips carry over from one to the next: 0 follows
    // 3 and must keep both on, while 5 follows 1 and must keep both off. The last 3 shows that
    // hidden tips come back.
    const struct {
        int health;
        bool sec, third;
    } cases[] = {{3, true, true}, {0, true, true}, {2, true, false}, {1, false, false}, {5, false, false}, {3, true, true}};
    for (const auto& c : cases) {  // a value outside 1 to 3 leaves the tips as they were
        Health().health = c.health;
        Tick();
        EXPECT_EQ(wings.sec.Get()->activeSelf(), c.sec) << c.health;
        EXPECT_EQ(wings.third.Get()->activeSelf(), c.third) << c.health;
    }
}

TEST_F(PlayDisplaysTest, TheTestButtonsShowInTestModeAndTheGemButtonLeavesInFlow) {
    PlayJourney();
    EXPECT_FALSE(ShownNamed("TestButtonArea"));
    engine.FindObjectOfType<BackGroundInit>(true)->Test = true;
    Tick();
    ASSERT_TRUE(ShownNamed("TestBtn2"));
    const int gems = CoinManager::Instance().Coins;
    engine.Find("TestBtn2")->GetComponent<Button>()->Press();
    EXPECT_EQ(CoinManager::Instance().Coins, gems + 10000);
    Game().SetGameState(GameState::Zen);
    Tick();
    EXPECT_FALSE(ShownNamed("TestBtn2"));
    EXPECT_TRUE(ShownNamed("ChangeBackCloud"));
    Game().SetGameState(GameState::Playing);
    Tick();
    EXPECT_TRUE(ShownNamed("TestBtn2"));
}

// Journey played through the interface's own input.
class PlayTouchTest : public PlayDisplaysTest {
protected:
    void SetUp() override {
        engine.AddSystem<UiSystem>(engine, input);
        input.SetScreenSize({1080, 1920});
        PlayDisplaysTest::SetUp();
    }
    // Plays one frame with the pointer down or up at a point. The input is stamped with the time
    // the tick below will reach, and the pointer event is entered before that tick so that it is
    // seen in the same frame. A tap takes two calls, one down and one up.
    void Frame(bool down, glm::vec2 at) {
        input.BeginFrame(engine.time().unscaledTime + kFrame);
        if (down) input.PointerDown(0, at);
        else input.PointerUp(0, at);
        engine.Tick(kFrame);
    }
    Input input;
};

TEST_F(PlayTouchTest, ATapWithTooLittleEnergyBlinksTheEnergyRowForASecond) {
    PlayJourney();
    auto* enegy = engine.Find("Player")->GetComponentInChildren<EnegyController>(true);
    ASSERT_NE(enegy, nullptr);
    NotEnoughEnegy& blink = Display<NotEnoughEnegy>();
    ASSERT_FLOAT_EQ(blink.lastTime, 0.0f);
    const glm::vec2 middle{540, 960};
    Seconds(Constant::DisInteract);  // the bird ignores touches as it sets off
    // Emptied after the wait and right before the tap, so that no energy gained in flight can pay
    // for the skill.
    enegy->m_enegy = 0;
    Frame(true, middle);
    Frame(false, middle);
    // The remaining time runs down with the frames, hence a bound just under a second here and
    // zero or less after another 1.2 s.
    EXPECT_GT(blink.lastTime, 0.9f) << "the tap's skill found no energy";
    EXPECT_EQ(enegy->m_enegy, 0);
    Seconds(1.2);
    EXPECT_LE(blink.lastTime, 0.0f);
    EXPECT_FLOAT_EQ(blink.GetComponent<Image>()->color.a, 0.0f);
}

TEST_F(PlayDisplaysTest, TheGameOverScreenShowsTheBirdAndItsThreeCompanions) {
    RecordManager::Instance().total_distance = 100000;
    RoleTypeManager::SetType(3);
    PlayJourney();
    for (int i = 0; i < 3; ++i) SmallBirdGenManager::Instance().SmallBird();
    Die();
    Seconds(UIManager::kGameOverDelay + 0.1);
    OverBirdDisplayShow& birds = Display<OverBirdDisplayShow>();
    ASSERT_TRUE(birds.gameObject().activeInHierarchy());
    // A cage on the way may have added one more.
    const int companions = SmallBirdGenManager::Instance().Count();
    ASSERT_GE(companions, 3);
    const std::vector<Transform*>& shown = birds.transform().children();
    // The player's bird comes first and the companions follow, hence the extra one here and the
    // loop from index 1 below.
    ASSERT_EQ(shown.size(), std::size_t(1 + companions));
    auto* big = shown[0]->gameObject().GetComponent<BigBirdDisplay>();
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->image.Get()->color, ColorUtil::DimColor(RoleTypeManager::GetColorByType(3)));
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i]->gameObject().GetComponent<SmallBirdDisplay>(), nullptr);
    Seconds(1);
    EXPECT_FLOAT_EQ(birds.transform().localScale().x, birds.GetComponent<ChangeSize>()->endSize) << "swelled into view";
}

// A display handed back to its pool and taken again still colours its picture.
TEST_F(PlayDisplaysTest, ABirdDisplayTakenAgainFromItsPoolStillTakesItsColour) {
    PlayJourney();
    // The second pass may receive the object recycled by the first. Blue changes from 0.6 to 0.8,
    // so a colour left over from the first pass would fail. No tick comes between taking and
    // colouring, so the image must be found by then.
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        GameObject* o = ObjectPool::Instance().GetObj(nullptr, {0, 0, 0}, PrefabPath::bigBirdDisplay);
        auto* big = o->GetComponent<BigBirdDisplay>();
        const glm::vec4 colour{0.2f, 0.4f, 0.6f + 0.2f * float(use), 1};
        big->SetColor(colour);
        ASSERT_NE(big->image.Get(), nullptr);
        EXPECT_EQ(big->image.Get()->color, colour);
        ObjectPool::Instance().RecycleObj(o);
    }
}

TEST_F(PlayDisplaysTest, ThePausedJourneyShowsTheCompanionsSoFarAndOnlyThem) {
    PlayJourney();
    SmallBirdGenManager::Instance().SmallBird();
    Ui().TagglePause();
    Tick();
    SmallBirdShow& row = Display<SmallBirdShow>();
    ASSERT_TRUE(row.gameObject().activeInHierarchy());
    const auto count = [&] { return row.transform().childCount(); };
    EXPECT_EQ(count(), std::size_t(SmallBirdGenManager::Instance().Count()));
    // A row that added displays without clearing the old ones would now hold too many, for example
    // 1 + 2 = 3 instead of 2.
    Ui().TagglePause();
    SmallBirdGenManager::Instance().SmallBird();
    Tick();
    Ui().TagglePause();
    Tick();
    EXPECT_EQ(count(), std::size_t(SmallBirdGenManager::Instance().Count())) << "the old row went back to the pool";
    for (Transform* bird : row.transform().children()) EXPECT_NE(bird->gameObject().GetComponent<SmallBirdDisplay>(), nullptr);
}

// A horizontal list of three 100-wide children, 20 apart, in a 300-wide view.
class ScrollCenterTest : public UiTest {
protected:
    // Sizes, spacing and content are set before the tick and the Build call, because the centring
    // positions come from the finished layout.
    void SetUp() override {
        input.SetScreenSize({1080, 1920});
        engine.AddSystem<UiSystem>(engine, input);
        UiTest::SetUp();
        GameObject* view = CreateUiObject(engine, "View", &Ui().transform());
        view->GetComponent<RectTransform>()->sizeDelta = {300, 100};
        scroll = view->AddComponent<ScrollRect>();
        GameObject* content = CreateUiObject(engine, "Content", &view->transform());
        auto* across = content->AddComponent<HorizontalLayoutGroup>();
        across->spacing = 20;
        for (int i = 0; i < 3; ++i) {
            CreateUiObject(engine, "Child" + std::to_string(i), &content->transform())
                ->GetComponent<RectTransform>()
                ->sizeDelta = {100, 100};
        }
        scroll->content = content->GetComponent<RectTransform>();
        center = view->AddComponent<ScrollCenter>();
        across->childForceExpandWidth = false;
        Tick();
        UiSystem::Current()->Build();  // the layout as painted
    }
    // Moves the content to x first and then begins and ends a drag there. The event data keeps its
    // defaults, so x is the one thing that varies between calls.
    void EndDragAt(float x) {
        Transform& content = scroll->content.Get()->transform();
        content.SetLocalPosition({x, 0, 0});
        PointerEventData data;
        center->OnBeginDrag(data);
        center->OnEndDrag(data);
    }
    Input input;
    ScrollRect* scroll = nullptr;
    ScrollCenter* center = nullptr;
};

TEST_F(ScrollCenterTest, ADragEndingBetweenTwoChildrenCentresTheEarlierOne) {
    center->ComputeChildrenPos();
    // An entry is the content x that centres one child. Half the view less half a child is 150 -
    // 50 = 100; each later child lies 100 + 20 further along, giving -20 and -140.
    ASSERT_EQ(center->_childrenPos, (std::vector<float>{100, -20, -140}));
    EXPECT_EQ(scroll->movementType, ScrollRect::MovementType::Unrestricted);
    EndDragAt(40);  // 60 from both the first and the second
    EXPECT_EQ(center->_curCenterChildIndex, 0);
    EXPECT_EQ(center->CurCenterChildItem()->name(), "Child0");
    Seconds(3);
    EXPECT_FLOAT_EQ(scroll->content.Get()->transform().localPosition().x, 100);
    EXPECT_FALSE(center->_isCentering);
    // -100 is 80 away from the second position and 40 from the third, so the third wins.
    EndDragAt(-100);
    EXPECT_EQ(center->_curCenterChildIndex, 2);
}

}  // namespace
}  // namespace qv::test
